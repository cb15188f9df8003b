#include "payments/frmUpdateLumpsum.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "shell/NumberBox.h"
#include "shell/WindowHeading.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/modStartup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kTitle = QStringLiteral("Update Lumpsum Payment");

}  // namespace

frmUpdateLumpsum& frmUpdateLumpsum::instance() {
    return OneWindow<frmUpdateLumpsum>([] { return new frmUpdateLumpsum; });
}

frmUpdateLumpsum* frmUpdateLumpsum::existing() { return WindowSlot<frmUpdateLumpsum>().data(); }

frmUpdateLumpsum::frmUpdateLumpsum() {
    setObjectName(QStringLiteral("frmUpdateLumpsum"));
    setWindowTitle(kTitle);

    lblTitle = NewTitleLabel(kTitle, this);
    lblSTitle = NewHeadingLabel(kTitle);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    Label3 = new QLabel(QStringLiteral("Enter Reference Number  or <ESC>/Cancel to exit"));
    Label3->setObjectName(QStringLiteral("Label3"));
    txtRefNum = NewLineEdit(this, QStringLiteral("txtRefNum"), 20);
    txtAmount = NewLineEdit(this, QStringLiteral("txtAmount"));
    MakeAmountBox(txtAmount, QStringLiteral("Current Amount"));
    auto* grid = new QGridLayout;
    AddLabelledField(grid, 0, 0, QStringLiteral("OR #: "), txtRefNum);
    AddLabelledField(grid, 1, 0, QStringLiteral("Current Amount: "), txtAmount);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> options =
        AddButtonRow(buttons, this, QStringLiteral("optOptions"), {QStringLiteral("&OK       "), QStringLiteral("&Cancel  ")});
    for (int i = 0; i < 2; ++i) {
        optOptions[size_t(i)] = options[i];
        optOptions[size_t(i)]->setAutoDefault(false);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(NewHeadingGrid(lblTitle, lblSTitle));
    layout->addWidget(Label3);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    KeyRules window;
    window.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(this, window);
    KeyRules boxes;
    boxes.enterMovesOn = true;
    boxes.refuseApostrophe = true;
    boxes.upperCase = true;
    InstallKeyFilter(txtRefNum, boxes);
    boxes.allowedChars = QStringLiteral("1234567890.");
    InstallKeyFilter(txtAmount, boxes);

    for (QLineEdit* box : {txtRefNum, txtAmount}) box->installEventFilter(this);
    connect(optOptions[0], &QPushButton::clicked, this, [this] { OK(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { reject(); });
}

void frmUpdateLumpsum::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    // Nothing is kept from an earlier showing.
    txtRefNum->clear();
    txtAmount->clear();
    m_readRefNum.clear();
    m_boxChecks.forgetBoxLeftForSave();
}

bool frmUpdateLumpsum::eventFilter(QObject* watched, QEvent* event) {
    m_boxChecks.eventSeen(watched, event, optOptions[0], optOptions[1]);
    return QDialog::eventFilter(watched, event);
}

bool frmUpdateLumpsum::boxLeft(QWidget* box) { return box == txtRefNum ? RefNumLeft() : true; }

bool frmUpdateLumpsum::RefNumLeft() {
    HourglassGuard hourglass;
    try {
        Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_SearchlumpSum '" + EscapeQuotes(vb::Trim(txtRefNum->text())) + "'");
        if (rs.Eof()) {
            ui().setHourglass(false);
            ui().MsgBox(QStringLiteral("Document doesn't exist!"), vbInformation, QStringLiteral("Notification"));
            return false;
        }
        txtRefNum->setText(rs.Text("RefNum"));
        txtAmount->setText(rs.Text("Amount"));
        m_readRefNum = txtRefNum->text();
        rs.Close();
        return true;
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Error"));
        return false;
    }
}

// Every digit the box shows: through a double a large amount's centavos would change.
QString frmUpdateLumpsum::AmountArgument() const { return vb::Str(ToCurrency(vb::Trim(txtAmount->text()))); }

void frmUpdateLumpsum::OK() {
    m_boxChecks.forgetBoxLeftForSave();
    // Only the receipt read is changed, and only to an amount typed as one.
    if (m_readRefNum.isEmpty() || txtRefNum->text() != m_readRefNum) {
        if (RefNumLeft()) txtAmount->setFocus(Qt::OtherFocusReason);
        else txtRefNum->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString amount = vb::Trim(txtAmount->text());
    if (!IsTypedNumber(amount) || TypedFigure(amount) < 0) {
        ui().MsgBox(QStringLiteral("Please enter a valid amount!"), vbCritical, QStringLiteral("Warning"));
        txtAmount->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An amount money cannot hold, or with more decimals than the centavo, is refused naming
    // the box rather than failing in the server's words or saved as another figure.
    if (!NumberBoxAccepts(txtAmount)) return;
    try {
        HourglassGuard hourglass;
        SQLConnection()->Execute("Billing..sp_VELK_UpdateLumpsum '" + EscapeQuotes(txtRefNum->text()) + "',  '" + AmountArgument() + "'");
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Error"));
        return;
    }
    ui().MsgBox(QStringLiteral("Data successfully saved!"), vbInformation);
    accept();
}

}  // namespace ar
