#include "frmMasterSearch.h"

#include "shell/NumberBox.h"
#include "GridColumns.h"

#include "Globals.h"
#include "ModKeys.h"
#include "ModPosting.h"
#include "ModText.h"
#include "platform/components/PatientClass.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace ar {

namespace {

QPointer<frmMasterSearch>& theWindow() {
    static QPointer<frmMasterSearch> window;
    return window;
}

const QString kGuideline = QStringLiteral(
    "Computer records indicate that the following patient may have been confined in this hospital. Please verify this "
    "with the patient/guardian, be certain to check the name, date of birth and address. If the patient(s) displayed "
    "does not match the current admission, press ESC or Click on the 'Close' botton to continue. If the patient appears "
    "on the list,  highlight the name and press ENTER or double click...");

QLineEdit* box(const QString& name, int maxLength) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

// A typed age: its number made positive and rounded to a whole number (empty is 0).
qint64 ageOf(const QLineEdit* edit) { return qint64(vb::RoundHalfEven(std::fabs(TypedFigure(edit->text())))); }

QString cellText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) return vb::Format(v, QStringLiteral("mm/dd/yyyy"));
    return vb::CStr(v);
}

}  // namespace

frmMasterSearch& frmMasterSearch::instance() {
    QPointer<frmMasterSearch>& window = theWindow();
    if (!window) window = new frmMasterSearch;
    return *window;
}

frmMasterSearch* frmMasterSearch::existing() { return theWindow().data(); }

frmMasterSearch::frmMasterSearch() {
    setObjectName(QStringLiteral("frmMasterSearch"));
    setWindowTitle(QStringLiteral("Master Patient Search"));

    tabSearch = new QTabWidget;
    tabSearch->setObjectName(QStringLiteral("tabSearch"));
    const QStringList tabs = {QStringLiteral("Name && Sex"), QStringLiteral("Hosp.No."), QStringLiteral("Birth && Age")};
    for (int i = 0; i < 3; ++i) {
        auto* frame = new QFrame;
        frame->setObjectName(QStringLiteral("fraSearcher_%1").arg(i));
        fraSearcher << frame;
        tabSearch->addTab(frame, tabs[i]);
    }

    // Name and sex.
    auto* nameGrid = new QGridLayout(fraSearcher[0]);
    const QStringList nameLabels = {QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Middle Name")};
    for (int i = 0; i < 3; ++i) {
        txtName << box(QStringLiteral("txtName_%1").arg(i), 30);
        nameGrid->addWidget(new QLabel(nameLabels[i]), 0, i);
        nameGrid->addWidget(txtName[i], 1, i);
    }
    m_sexGroup = new QButtonGroup(this);
    auto* sexRow = new QHBoxLayout;
    const QStringList sexes = {QStringLiteral("Male"), QStringLiteral("Female")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(sexes[i]);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1 << option;
        m_sexGroup->addButton(option, i);
        sexRow->addWidget(option);
    }
    sexRow->addStretch();
    nameGrid->addLayout(sexRow, 2, 0, 1, 3);

    // Hospital number.
    auto* numberRow = new QHBoxLayout(fraSearcher[1]);
    txtHospNum = box(QStringLiteral("txtHospNum"), 8);
    numberRow->addWidget(new QLabel(QStringLiteral("Hosp. No.")));
    numberRow->addWidget(txtHospNum);
    numberRow->addStretch();

    // Birth and age.
    auto* birthGrid = new QGridLayout(fraSearcher[2]);
    txtBirthYear = box(QStringLiteral("txtBirthYear"), 4);
    cboBirthMonth = new QComboBox;
    cboBirthMonth->setObjectName(QStringLiteral("cboBirthMonth"));
    cboBirthDay = new QComboBox;
    cboBirthDay->setObjectName(QStringLiteral("cboBirthDay"));
    for (QComboBox* combo : {cboBirthMonth, cboBirthDay}) combo->setEditable(true);
    for (int m = 1; m <= 12; ++m) cboBirthMonth->addItem(QString::number(m));
    for (int d = 1; d <= 31; ++d) cboBirthDay->addItem(QString::number(d));
    birthGrid->addWidget(new QLabel(QStringLiteral("Year")), 0, 0);
    birthGrid->addWidget(txtBirthYear, 1, 0);
    birthGrid->addWidget(new QLabel(QStringLiteral("Month")), 0, 1);
    birthGrid->addWidget(cboBirthMonth, 1, 1);
    birthGrid->addWidget(new QLabel(QStringLiteral("Day")), 0, 2);
    birthGrid->addWidget(cboBirthDay, 1, 2);
    m_ageGroup = new QButtonGroup(this);
    const QStringList ageOptions = {QStringLiteral("Equal to"), QStringLiteral("Between")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(ageOptions[i]);
        option->setObjectName(QStringLiteral("optAge_%1").arg(i));
        optAge << option;
        m_ageGroup->addButton(option, i);
    }
    for (int i = 0; i < 3; ++i) {
        txtAge << box(QStringLiteral("txtAge_%1").arg(i), 3);
        // An age is a whole number of years, read whole: "2,5" or "25y" is refused, never
        // searched as the 2 or 25 its leading digits make. Its sign is dropped by the search.
        NumberRule years = CountRule(QStringLiteral("999"));
        years.negativeAllowed = true;
        MakeNumberBox(txtAge.back(), QStringLiteral("Age"), years);
    }
    birthGrid->addWidget(new QLabel(QStringLiteral("Age")), 2, 0);
    birthGrid->addWidget(optAge[0], 3, 0);
    birthGrid->addWidget(txtAge[0], 3, 1);
    birthGrid->addWidget(optAge[1], 4, 0);
    birthGrid->addWidget(txtAge[1], 4, 1);
    birthGrid->addWidget(new QLabel(QStringLiteral("and")), 4, 2);
    birthGrid->addWidget(txtAge[2], 4, 3);

    grdPatient = new QTableWidget;
    grdPatient->setObjectName(QStringLiteral("grdPatient"));
    grdPatient->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPatient->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPatient->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPatient->verticalHeader()->setVisible(false);
    grdPatient->setMinimumSize(640, 220);

    auto* buttons = new QHBoxLayout;
    const QStringList captions = {QStringLiteral("&Search"), QStringLiteral("&New Search"), QStringLiteral("&Close")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(captions[i]);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1 << button;
        buttons->addWidget(button);
    }
    buttons->addStretch();

    lblGuide = new QLabel;
    lblGuide->setObjectName(QStringLiteral("lblGuide"));
    lblGuide->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabSearch);
    layout->addLayout(buttons);
    layout->addWidget(grdPatient, 1);
    layout->addWidget(new QLabel(QStringLiteral("Guideline:")));
    layout->addWidget(lblGuide);

    // The window sees every key first: Enter moves on, an apostrophe is dropped, letters
    // are upper-cased. The name boxes take a name's apostrophe (O'BRIEN), typed or pasted,
    // as the statements quote it.
    for (QLineEdit* name : txtName) KeepApostrophes(name);
    KeyRules keys;
    keys.enterMovesOn = true;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    keys.esc = EscLeaves::ByLeavingButton;  // Esc is Close: no patient chosen
    InstallKeyFilter(this, keys);

    connect(Command1[0], &QPushButton::clicked, this, [this] {
        // A checked box left for this button is checked now, as leaving it for any other
        // control would have; a refusal keeps the focus there and nothing is searched.
        if (QLineEdit* pending = m_uncheckedBox) {
            m_uncheckedBox.clear();
            bool ok = false;
            try {
                ok = boxLeft(pending);
            } catch (const DbError& e) {
                ui().MsgBox(e.Description(), vbCritical);
            }
            if (!ok) {
                pending->setFocus();
                return;
            }
        }
        runSearch();
    });
    connect(Command1[1], &QPushButton::clicked, this, [this] { m_uncheckedBox.clear(); NewSearch(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { m_uncheckedBox.clear(); reject(); });
    connect(tabSearch, &QTabWidget::currentChanged, this, &frmMasterSearch::tabChanged);
    connect(m_sexGroup, &QButtonGroup::idClicked, this, &frmMasterSearch::sexClicked);
    connect(m_ageGroup, &QButtonGroup::idClicked, this, [this](int) { criterionChanged(); });
    for (QLineEdit* edit : txtName + txtAge + QList<QLineEdit*>{txtHospNum, txtBirthYear})
        connect(edit, &QLineEdit::textEdited, this, &frmMasterSearch::criterionChanged);
    for (QComboBox* combo : {cboBirthMonth, cboBirthDay}) {
        connect(combo, &QComboBox::currentTextChanged, this, &frmMasterSearch::criterionChanged);
    }
    connect(grdPatient, &QTableWidget::cellDoubleClicked, this, [this](int, int) { ChooseRow(); });
    grdPatient->installEventFilter(this);
    for (QLineEdit* edit : {txtName[0], txtName[1], txtBirthYear}) edit->installEventFilter(this);
}

void frmMasterSearch::SearchText(const QString& strSearchText) { txtName[0]->setText(strSearchText); }

QString frmMasterSearch::ConvertToDate(const QString& strYear, const QString& strMonth, const QString& strDay) const {
    QString text = vb::Trim(strYear);
    const auto twoDigits = [](const QString& part) {
        const QString t = vb::Trim(part);
        return vb::Val(t) < 10 ? "0" + t : t;
    };
    const double month = vb::Val(strMonth);
    if (month >= 1 && month <= 12) {
        text += "." + twoDigits(strMonth);
        const double day = vb::Val(strDay);
        if (day >= 1 && day <= 31) text += "." + twoDigits(strDay);
    }
    return text;
}

void frmMasterSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        m_closing = false;
        Form_Load();
    }
}

void frmMasterSearch::done(int result) {
    m_closing = true;
    m_loaded = false;
    QDialog::done(result);
}

void frmMasterSearch::uncheckAll(QButtonGroup* group) {
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(true);
}

void frmMasterSearch::Form_Load() {
    // Every opening starts from the window's design state.
    for (QLineEdit* edit : txtName + txtAge + QList<QLineEdit*>{txtBirthYear}) edit->clear();
    for (QComboBox* combo : {cboBirthMonth, cboBirthDay}) {
        combo->setCurrentIndex(-1);
        combo->clearEditText();
    }
    uncheckAll(m_sexGroup);
    uncheckAll(m_ageGroup);
    grdPatient->clear();
    grdPatient->setRowCount(0);
    grdPatient->setColumnCount(0);
    Command1[0]->setEnabled(true);
    m_uncheckedBox.clear();

    tabSearch->setCurrentIndex(0);
    tabChanged(0);
    m_searchMode = QStringLiteral("Name");
    HospNumber.clear();
    txtHospNum->clear();

    txtName[0]->setText(LastName);
    txtName[1]->setText(FirstName);
    txtName[2]->setText(MiddleName);
    if (Sex == QLatin1String("M")) Option1[0]->setChecked(true);
    if (Sex == QLatin1String("F")) Option1[1]->setChecked(true);
    m_sex = checkedSex();

    if (!IsBlank(BirthDate) && vb::IsDate(BirthDate)) {
        const QDateTime born = vb::CDate(BirthDate);
        txtBirthYear->setText(QString::number(vb::Year(born)));
        cboBirthMonth->setEditText(QString::number(vb::Month(born)));
        cboBirthDay->setEditText(QString::number(vb::Day(born)));
    }

    if (!IsBlank(txtName[0]->text())) runSearch();
    lblGuide->setText(kGuideline);
}

QString frmMasterSearch::checkedSex() const {
    if (Option1[0]->isChecked()) return QStringLiteral("M");
    if (Option1[1]->isChecked()) return QStringLiteral("F");
    return {};
}

void frmMasterSearch::criterionChanged() { Command1[0]->setEnabled(true); }

void frmMasterSearch::sexClicked(int index) {
    const QString code = index == 0 ? QStringLiteral("M") : QStringLiteral("F");
    if (code != m_sex) criterionChanged();
    m_sex = code;
}

void frmMasterSearch::tabChanged(int index) {
    for (int i = 0; i < fraSearcher.size(); ++i) {
        fraSearcher[i]->setVisible(i == index);
        fraSearcher[i]->setEnabled(i == index);
    }
    m_searchMode = index == 1 ? QStringLiteral("Number") : QStringLiteral("Name");
}

void frmMasterSearch::runSearch() {
    // A failed search cannot travel through the window system to whoever showed the
    // window: its text is shown here and the grid keeps what it held.
    try {
        Search();
    } catch (const DbError& e) {
        ui().MsgBox(e.Description(), vbCritical);
    } catch (const std::exception& e) {
        ui().MsgBox(QString::fromStdString(e.what()), vbCritical);
    }
}

void frmMasterSearch::Search() {
    // The ages the chosen option searches by.
    if (optAge[0]->isChecked() && !NumberBoxAccepts(txtAge[0])) return;
    if (optAge[1]->isChecked() && (!NumberBoxAccepts(txtAge[1]) || !NumberBoxAccepts(txtAge[2]))) return;
    Command1[0]->setEnabled(false);

    qint64 ageFrom = 0, ageTo = 0;
    if (optAge[0]->isChecked()) {
        ageFrom = ageTo = ageOf(txtAge[0]);
    } else if (optAge[1]->isChecked()) {
        ageFrom = ageOf(txtAge[1]);
        ageTo = ageOf(txtAge[2]);
    }
    const QString hospNum = m_searchMode == QLatin1String("Number") ? txtHospNum->text() : QString();
    const QString birthDate = ConvertToDate(txtBirthYear->text(), cboBirthMonth->currentText(), cboBirthDay->currentText());
    // The sex sent is the button checked now: after New Search none is.
    const auto text = [](const QString& value) { return EscapeQuotes(vb::Trim(value)); };
    const QString sql = "Patient_Data..sp_Adm_MasterPatientSearch '" + text(txtName[0]->text()) + "','" + text(txtName[1]->text()) +
                        "','" + text(txtName[2]->text()) + "','" + text(checkedSex()) + "','" + text(hospNum) + "','" +
                        text(birthDate) + "'," + QString::number(ageFrom) + "," + QString::number(ageTo);
    if (!gPatientClass) throw DbError(QStringLiteral("The patient component is not connected."));
    Recordset rs = gPatientClass->ExecuteCommand(sql);
    if (rs.RecordCount() == 0) {
        grdPatient->setEnabled(false);
    } else {
        grdPatient->setEnabled(true);
        if (grdPatient->isVisible()) grdPatient->setFocus();
    }
    fillGrid(rs);
}

void frmMasterSearch::fillGrid(Recordset& rs) {
    grdPatient->clear();
    grdPatient->setColumnCount(rs.FieldCount());
    grdPatient->setHorizontalHeaderLabels(rs.Columns());
    grdPatient->setRowCount(rs.RecordCount());
    int row = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++row)
        for (int col = 0; col < rs.FieldCount(); ++col) grdPatient->setItem(row, col, new QTableWidgetItem(cellText(rs.Fields(col))));
    if (row > 0) grdPatient->setCurrentCell(0, 0);
    // Each column as narrow as it may be, then widened to its heading and widest value:
    // the values are measured from a table of the font's widths, not laid out cell by cell.
    for (int col = 0; col < grdPatient->columnCount(); ++col) grdPatient->setColumnWidth(col, grdPatient->horizontalHeader()->minimumSectionSize());
    FitColumnsToContent(grdPatient);
}

void frmMasterSearch::NewSearch() {
    for (QLineEdit* edit : txtName + txtAge + QList<QLineEdit*>{txtHospNum, txtBirthYear}) edit->clear();
    for (QComboBox* combo : {cboBirthMonth, cboBirthDay}) {
        combo->setCurrentIndex(-1);
        combo->clearEditText();
    }
    uncheckAll(m_sexGroup);
    uncheckAll(m_ageGroup);
    m_sex.clear();
}

void frmMasterSearch::ChooseRow() {
    const int row = grdPatient->currentRow();
    if (row < 0 || ReturnColumn < 0 || ReturnColumn >= grdPatient->columnCount()) return;
    grdPatient->setCurrentCell(row, ReturnColumn);
    const QTableWidgetItem* cell = grdPatient->item(row, ReturnColumn);
    HospNumber = cell ? cell->text() : QString();
    accept();
}

bool frmMasterSearch::boxLeft(QLineEdit* edit) {
    if (edit == txtName[0] || edit == txtName[1]) {
        QString name = edit->text();
        const bool isLast = edit == txtName[0];
        return ValidatePatientName(name, !isLast, isLast);
    }
    if (edit == txtBirthYear) {
        const QString year = vb::Trim(txtBirthYear->text());
        if (year.isEmpty()) return true;
        bool ok = false;
        const int y = year.toInt(&ok);
        // Years from 1801 up to this one are plausible birth years.
        if (!ok || y <= 1800 || y > vb::Year(vb::Date())) {
            ui().MsgBox(QStringLiteral("Invalid year of birth..."), vbCritical);
            return false;
        }
    }
    return true;
}

bool frmMasterSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdPatient && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseRow();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut && !m_checking && !m_closing && isVisible()) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (edit && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            QWidget* next = QApplication::focusWidget();
            if (Command1.contains(qobject_cast<QPushButton*>(next))) {
                // The Search button checks the box itself; New Search and Close do not.
                m_uncheckedBox = edit;
            } else {
                m_checking = true;
                bool ok = false;
                try {
                    ok = boxLeft(edit);
                } catch (const DbError& e) {
                    ui().MsgBox(e.Description(), vbCritical);
                }
                m_checking = false;
                if (!ok) edit->setFocus();
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ar
