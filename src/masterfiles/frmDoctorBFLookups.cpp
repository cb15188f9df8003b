// The look-ups of the doctor record, the business-class and zip-code checks, and the keys
// of the window: the list, the search box and the record's boxes.
#include "lookups/ListSearch.h"
#include "frmDoctorBF.h"

#include "lookups/clsVendor.h"
#include "lookups/gHelp.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>

#include <stdexcept>

namespace ar {

namespace {

const QString kNotification = QStringLiteral("Notification");

// Watches, while it lives, for a pick list (any window but a message box) being shown.
class PickListWatch : public QObject {
public:
    PickListWatch() { qApp->installEventFilter(this); }
    ~PickListWatch() override { qApp->removeEventFilter(this); }
    bool shown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->isWindow() && !qobject_cast<QMessageBox*>(w)) m_shown = true;
        }
        return false;
    }

private:
    bool m_shown = false;
};

bool isEnterOrDown(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down; }
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

void frmDoctorBF::lookUp(const std::function<void()>& run) {
    bool pickListShown = false;
    {
        PickListWatch watch;
        run();
        pickListShown = watch.shown();
    }
    // The window is active again when a pick list closes.
    if (pickListShown) Form_Activate();
}

bool frmDoctorBF::codeHelp(const QString& procedure, const QString& text, QLineEdit* codeBox, QLineEdit* descriptionBox) {
    clsHELP& help = gHelp();
    help.sqlQuery("Build_file.dbo." + procedure + " '1', '" + EscapeQuotes(text) + "'");
    help.SQLQuerySearch("Build_file.dbo." + procedure + " '2', '" + EscapeQuotes(text) + "'");
    bool found = false;
    lookUp([&] { found = help.Help_FindItem(text, QString()); });
    if (!found) return false;
    codeBox->setText(help.ItemCode());
    descriptionBox->setText(help.ItemDescription());
    return true;
}

void frmDoctorBF::SpecializationLookUp(int index) {
    QLineEdit* code = index < 2 ? txtSpCode[index] : txtSpCode1[2];
    if (codeHelp(QStringLiteral("Help_SearchSpecialization"), code->text().trimmed(), code, txtspecialization[index]) &&
        index == 2)
        focusBox(txtCategoryID);
}

void frmDoctorBF::CategoryLookUp() {
    // A typed code is what is looked for; without one, the description shown beside it.
    QString text = txtCategoryID->text().trimmed();
    if (text.isEmpty()) text = txtCategory->text().trimmed();
    if (codeHelp(QStringLiteral("Help_SearchDoctorsCategory"), text, txtCategoryID, txtCategory)) focusBox(txtTitle);
}

void frmDoctorBF::VendorLookUp() {
    const QString criteria = txtVendorID->text().isEmpty() ? txtLastName->text() : txtVendorID->text();
    auto vendor = std::make_unique<clsVendor>();
    bool valid = false;
    lookUp([&] { valid = vendor->Validate(criteria, QString()); });
    if (valid) {
        txtVendorID->setText(vendor->VendorID());
        txtVendor->setText(vendor->Company());
        focusBox(txtTelephone);
    } else {
        txtVendorID->clear();
        txtVendor->clear();
        focusBox(txtVendorID);
    }
}

void frmDoctorBF::cmdSig_Click() {
    m_signatureFile = ui().getOpenFileName(
        QStringLiteral("Open Doctor's Signature"), QString(),
        QStringLiteral("Bitmap Image (*.bmp) | *.bmp|JPEG Image (*.jpg) | *.jpg|GIF Image (*.gif)| *.gif|AllFiles (*.*)|*.*"));
    if (m_signatureFile.isEmpty()) {
        imgSig->clear();
        return;
    }
    QPixmap picture;
    if (!picture.load(m_signatureFile)) throw std::runtime_error("Invalid picture");
    imgSig->setPixmap(picture);
}

void frmDoctorBF::CheckBusinessClassList() {
    Recordset rs = SQLConnection()->Execute(QStringLiteral("build_file..sp_Bui_Search_BusinessClass '', '1'"));
    if (!rs.Eof()) {
        gUtilityListType = 4000;
        rs.Close();
        return;
    }
    ui().MsgBox(QStringLiteral("The company business class build file has no record. Please contact your local EDP for support."),
                vbOKOnly, kNotification);
    close();
    rs.Close();
}

void frmDoctorBF::CheckZipCodeList() {
    Recordset rs = SQLConnection()->Execute(QStringLiteral("build_file..sp_Bui_Search_Zipcode '', '', '1'"));
    if (!rs.Eof()) {
        gUtilityListType = 4001;
        rs.Close();
        return;
    }
    ui().MsgBox(QStringLiteral("The zip code build file has no record. Please contact your local EDP for support."), vbOKOnly,
                kNotification);
    close();
    rs.Close();
}

// ---------------------------------------------------------------------------------------
// Keys

void frmDoctorBF::wireKeys() {
    KeyRules window;
    window.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(this, window);

    KeyRules upper;
    upper.upperCase = true;
    upper.apostropheToBacktick = true;
    for (QLineEdit* box : {txtDoctorID, txtLastName, txtFirstName, txtMiddleName, txtAddress, txtTitle, txtLicense, txtTaxNum,
                           txtCommonCode})
        InstallKeyFilter(box, upper);

    txtSearch->installEventFilter(this);
    Grid1->installEventFilter(this);
    for (QLineEdit* box : {txtDoctorID, txtLastName, txtFirstName, txtMiddleName, txtAddress, txtPMCC, txtSpCode[0], txtSpCode[1],
                           txtSpCode1[2], txtCategoryID, txtTitle, txtVendorID, txtTelephone, txtLicense, txtTaxNum,
                           txtBankAccount, txtDocClinic})
        box->installEventFilter(this);
}

bool frmDoctorBF::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn) {
        static const QSet<QString> selectAll{"txtSearch",   "txtLastName",  "txtFirstName",   "txtMiddleName",
                                             "txtAddress",  "txtVendorID",  "txtTelephone",   "txtLicense",
                                             "txtTaxNum",   "txtBankAccount", "txtDocClinic"};
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && selectAll.contains(box->objectName())) SelectAllText(box);
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyRelease && watched == Grid1) {
        guarded([this] {
            if (m_list->CurrentRow() > 0) ShowSelectedDoctor();
        });
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    bool consumed = false;
    guarded([&] {
        if (watched == txtSearch) consumed = searchBoxKey(key);
        else if (watched == Grid1) consumed = listKey(key);
        else consumed = recordKey(widget, key);
    });
    return consumed || QDialog::eventFilter(watched, event);
}

bool frmDoctorBF::listKey(QKeyEvent* key) {
    bool consumed = m_list->HomeEnd(key->key());
    if (!consumed) consumed = m_list->InitialKey(key->key(), key->modifiers());
    // The list's first column is hidden, and from there the grid's own arrows do not move.
    if (!consumed && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) consumed = m_list->NavigationKey(key->key());
    if (m_list->CurrentRow() > 0) {
        if (isEnter(key->key())) {
            cmdEdit_Click();
            return true;
        }
        ShowSelectedDoctor();
    }
    return consumed;
}

bool frmDoctorBF::searchBoxKey(QKeyEvent* key) {
    const int k = key->key();
    bool consumed = false;
    if (m_list->NavigationKey(k)) {
        consumed = true;
        if (m_list->CurrentRow() > 0) ShowSelectedDoctor();
    } else if (k == Qt::Key_Home || k == Qt::Key_End) {
        if (m_list->CurrentRow() > 0) ShowSelectedDoctor();
    } else if (isEnter(k)) {
        consumed = true;
        if (m_list->CurrentRow() > 0) cmdEdit_Click();
    } else if (k == Qt::Key_Escape) {
        return false;  // the window's
    } else {
        // A typed character: filtered, then searched with the text before it.
        const int typed = m_list->TypeIntoSearchBox(txtSearch, key, consumed);
        if (typed != 0 && m_list->CurrentRow() > 0 && ListSearch::IsSearchKey(typed)) ShowSelectedDoctor();
    }
    setRecordLabel();
    return consumed;
}

bool frmDoctorBF::recordKey(QWidget* box, QKeyEvent* key) {
    const int k = key->key();
    const bool enterOrDown = isEnterOrDown(k);
    const bool up = k == Qt::Key_Up;
    if (!enterOrDown && !up) return false;
    auto move = [this](QWidget* target) {
        focusBox(target);
        return true;
    };
    if (box == txtDoctorID) {
        if (enterOrDown) CodeCheck();
        return enterOrDown;
    }
    if (box == txtSpCode[0] || box == txtSpCode[1] || box == txtSpCode1[2]) {
        if (!isEnter(k)) return false;
        SpecializationLookUp(box == txtSpCode[0] ? 0 : box == txtSpCode[1] ? 1 : 2);
        return true;
    }
    if (box == txtCategoryID) {
        if (!isEnter(k)) return false;
        CategoryLookUp();
        return true;
    }
    if (box == txtVendorID) {
        if (!isEnter(k)) return false;
        VendorLookUp();
        return true;
    }
    // The vendor code box is never enabled: moves aimed at it go on to the box beyond it.
    struct Moves {
        QWidget* box;
        QWidget* down;
        QWidget* up;
    };
    const Moves table[] = {
        {txtLastName, txtFirstName, txtDoctorID->isEnabled() ? txtDoctorID : nullptr},
        {txtFirstName, txtMiddleName, txtLastName},
        {txtMiddleName, txtAddress, txtFirstName},
        {txtAddress, txtPMCC, txtMiddleName},
        {txtPMCC, txtSpCode[0], txtAddress},
        {txtTitle, txtVendorID->isEnabled() ? txtVendorID : txtTelephone, txtCategoryID},
        {txtTelephone, txtLicense, txtVendorID->isEnabled() ? txtVendorID : txtTitle},
        {txtLicense, txtTaxNum, txtTelephone},
        {txtTaxNum, txtBankAccount, txtLicense},
        {txtBankAccount, txtDocClinic, txtTaxNum},
        {txtDocClinic, optFemale->isChecked() ? static_cast<QWidget*>(optFemale) : optMale, txtBankAccount},
    };
    for (const Moves& m : table) {
        if (m.box != box) continue;
        QWidget* target = enterOrDown ? m.down : m.up;
        if (!target) return up;  // Up in the last name in EDIT mode stays put
        return move(target);
    }
    return false;
}

}  // namespace ar
