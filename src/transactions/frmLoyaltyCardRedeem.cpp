#include "frmLoyaltyCardRedeem.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModAmounts.h"
#include "shell/NumberBox.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

namespace ar {

namespace {

const QString kDoctors = QStringLiteral("DL");
const QString kPointsRefused = QStringLiteral("Points to apply must be less than or equal to the redeemable points.");
const QString kLimitRefused = QStringLiteral("Card holder can only redeem 50,000 points per transaction.");
constexpr double kPointsLimit = 50000;

QString literal(const QString& value) { return "'" + EscapeQuotes(value) + "'"; }

double amountOf(const QVariant& value) { return value.isNull() || !value.isValid() ? 0 : vb::CDbl(value); }

QString employeeCode() { return gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode; }

QString holderName(const Recordset& rs) {
    return rs.Text("LastName") + ", " + rs.Text("FirstName") + " " + rs.Text("MiddleName");
}

// The points statement of the program for a card.
QString pointsStatement(const QString& loyaltyCode, const QString& cardNo) {
    if (loyaltyCode == kDoctors)
        return "select sum(HospitalPoints) Points from BILLING..DoctorsLoyaltyTrans where DoctorID = " + literal(cardNo);
    return "select sum(Points) Points from BILLING..CardTransaction where CardNumber = " + literal(cardNo);
}

// The card's points were spent elsewhere between the dialog's check and the posting.
class PointsSpent : public std::runtime_error {
public:
    PointsSpent() : std::runtime_error("points spent") {}
};

}  // namespace

double CardPoints(Connection& connection, const QString& loyaltyCode, const QString& cardNo) {
    Recordset rs = connection.Execute(pointsStatement(loyaltyCode, cardNo));
    return rs.Eof() ? 0 : amountOf(rs.Fields("Points"));
}

frmLoyaltyCardRedeem& frmLoyaltyCardRedeem::instance() {
    return OneWindow<frmLoyaltyCardRedeem>([] { return new frmLoyaltyCardRedeem; });
}

frmLoyaltyCardRedeem* frmLoyaltyCardRedeem::existing() { return WindowSlot<frmLoyaltyCardRedeem>().data(); }

frmLoyaltyCardRedeem::frmLoyaltyCardRedeem() {
    setObjectName(QStringLiteral("frmLoyaltyCardRedeem"));
    setWindowTitle(QStringLiteral("Loyalty Card"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    chkWithCard = new QCheckBox(QStringLiteral("With Loyalty Card"), this);
    chkWithCard->setObjectName(QStringLiteral("chkWithCard"));
    txtCardNo = NewLineEdit(this, QStringLiteral("txtCardNo"), 20);
    txtCardHolder = NewLookUpResultBox(this, QStringLiteral("txtCardHolder"));
    txtPoints = NewLookUpResultBox(this, QStringLiteral("txtPoints"));
    txtChargeSlip = NewLookUpResultBox(this, QStringLiteral("txtChargeSlip"));
    txtAmount = NewLineEdit(this, QStringLiteral("txtAmount"));
    for (QLineEdit* box : {txtPoints, txtChargeSlip, txtAmount}) box->setAlignment(Qt::AlignRight);
    grid->addWidget(chkWithCard, 0, 1);
    AddLabelledField(grid, 1, 0, QStringLiteral("Card No.:"), txtCardNo);
    AddLabelledField(grid, 2, 0, QStringLiteral("Card Holder:"), txtCardHolder);
    AddLabelledField(grid, 3, 0, QStringLiteral("Redeemable Points:"), txtPoints);
    AddLabelledField(grid, 4, 0, QStringLiteral("Bill Amount:"), txtChargeSlip);
    AddLabelledField(grid, 5, 0, QStringLiteral("Points to Apply:"), txtAmount);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&Accept"), QStringLiteral("&Reject")});
    cmdAccept = row[0];
    cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
    cmdReject = row[1];
    cmdReject->setObjectName(QStringLiteral("cmdReject"));
    for (QPushButton* b : row) b->setAutoDefault(false);
    layout->addLayout(buttons);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtCardNo, [this] { return txtCardNo_Validate(); });
    m_checks->add(txtAmount, [this] { return txtAmount_Validate(); });
    // The points applied pay the bill peso for peso: an amount, to the centavo.
    MakeNumberBox(txtAmount, QStringLiteral("Points to Apply"), AmountCellRule());

    KeyRules keys;
    keys.enterMovesOn = true;
    InstallKeyFilter(this, keys);
    // Seen before the key conventions: Enter on the check box moves on as in the boxes.
    qApp->installEventFilter(this);

    connect(chkWithCard, &QCheckBox::clicked, this, [this] { chkWithCard_Click(); });
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdReject, &QPushButton::clicked, this, [this] { cmdReject_Click(); });
}

void frmLoyaltyCardRedeem::ShowModal() {
    LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
    ui().showModal(this);
}

void frmLoyaltyCardRedeem::Form_Load() {
    setWindowTitle(m_loyaltyCode == kDoctors ? QStringLiteral("Doctors' Loyalty Program") : QStringLiteral("Loyalty Card"));
    m_accepted = false;
    txtCardNo->setText(m_cardNo);
    txtCardHolder->clear();
    txtPoints->clear();
    txtChargeSlip->setText(vb::FormatNumber(m_chargeSlip));
    txtAmount->setText(vb::FormatNumber(m_amount));
    chkWithCard->setChecked(!m_cardNo.isEmpty());
    chkWithCard_Click();
}

void frmLoyaltyCardRedeem::chkWithCard_Click() { txtCardNo->setEnabled(chkWithCard->isChecked()); }

bool frmLoyaltyCardRedeem::txtCardNo_Validate() {
    const QString cardNo = txtCardNo->text();
    if (cardNo.isEmpty()) return true;
    Connection& db = *SQLConnection();
    const bool doctors = m_loyaltyCode == kDoctors;
    Recordset card = db.Execute(doctors ? "select * from BUILD_FILE..tbCoDoctor where DoctorID = " + literal(cardNo)
                                        : "select * from PATIENT_DATA..tbCardMaster where HospNum = " + literal(cardNo));
    if (card.Eof()) {
        ui().MsgBox("Card number '" + cardNo + "' is not found on file.", vbInformation);
        txtCardHolder->clear();
        return false;
    }
    if (doctors) {
        txtCardHolder->setText(holderName(card));
    } else {
        Recordset master = db.Execute("select * from PATIENT_DATA..tbMaster where HospNum = " + literal(cardNo));
        if (!master.Eof()) txtCardHolder->setText(holderName(master));
    }
    const double points = CardPoints(db, m_loyaltyCode, cardNo);
    if (points == 0) {
        ui().MsgBox(QStringLiteral("Card did not earned points yet."), vbExclamation);
        txtCardHolder->clear();
        return false;
    }
    txtPoints->setText(vb::Format(QVariant(points - m_usedPoints), QStringLiteral("0")));
    const double bill = TypedFigure(txtChargeSlip->text());
    if (bill >= TypedFigure(txtPoints->text())) txtAmount->setText(txtPoints->text());
    else txtAmount->setText(vb::Format(QVariant(bill), QStringLiteral("0.00")).section('.', 0, 0));
    return true;
}

bool frmLoyaltyCardRedeem::txtAmount_Validate() {
    if (!NumberBoxAccepts(txtAmount)) return false;
    const double bill = TypedFigure(txtChargeSlip->text());
    const double redeemable = TypedFigure(txtPoints->text());
    const double apply = TypedFigure(txtAmount->text());
    QString refusal;
    if (bill < redeemable) {
        if (apply > bill) refusal = QStringLiteral("Points to apply must be less than or equal to the amount of charge slip.");
        else if (apply > kPointsLimit) refusal = kLimitRefused;
    } else {
        if (apply > redeemable) refusal = kPointsRefused;
        else if (apply > kPointsLimit) refusal = kLimitRefused;
    }
    if (refusal.isEmpty()) return true;
    ui().MsgBox(refusal, vbExclamation);
    return false;
}

void frmLoyaltyCardRedeem::cmdAccept_Click() {
    if (chkWithCard->isChecked()) {
        if (txtCardNo->text().isEmpty()) {
            ui().MsgBox(QStringLiteral("Please enter the card number."), vbExclamation);
            return;
        }
        // Accept by its shortcut leaves the focus in Points to Apply: its figure is judged
        // here as leaving the box judges it, so that only the figure typed is redeemed.
        if (!txtAmount_Validate()) return;
        m_accepted = true;
        m_cardNo = txtCardNo->text();
        m_amount = TypedFigure(txtAmount->text());
    } else {
        m_accepted = false;
        m_cardNo.clear();
        m_amount = 0;
    }
    close();
}

void frmLoyaltyCardRedeem::cmdReject_Click() {
    m_accepted = false;
    m_amount = 0;
    close();
}

bool frmLoyaltyCardRedeem::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chkWithCard && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    if (watched == txtAmount && event->type() == QEvent::FocusIn) SelectAllText(txtAmount);
    return QDialog::eventFilter(watched, event);
}

void frmLoyaltyCardRedeem::closeEvent(QCloseEvent* event) {
    m_checks->setSuspended(true);
    QDialog::closeEvent(event);
}

bool RedeemLoyaltyPoints(const QString& loyaltyCode, const RedemptionAccount& account) {
    try {
        double bill = 0;
        double discount = 0;
        {
            Recordset rs = SQLConnection()->Execute("BILLING..sp_VELK_ComputeHospitalBill_Loyalty " + literal(account.AdmissionNumber));
            if (!rs.Eof()) {
                bill = amountOf(rs.Fields("Services"));
                if (loyaltyCode != kDoctors) discount = amountOf(rs.Fields("Discount"));
            }
        }
        if (discount != 0) {
            ui().MsgBox(QStringLiteral("Redemtion of points is not allowed because the patient availed of other discounts."), vbInformation);
            return false;
        }
        if (bill <= 0) return false;

        frmLoyaltyCardRedeem& dialog = frmLoyaltyCardRedeem::instance();
        dialog.LoyaltyCode(loyaltyCode);
        dialog.UsedPoints(0);
        dialog.Amount(0);
        dialog.ChargeSlip(bill);
        dialog.CardNo(QString());
        dialog.ShowModal();
        const QString cardNo = dialog.Accepted() ? dialog.CardNo() : QString();
        const double points = dialog.Accepted() ? dialog.Amount() : 0;
        if (points == 0) return false;

        const QString type = vb::IsNumeric(vb::Trim(account.AdmissionNumber)) ? QStringLiteral("I") : QStringLiteral("O");
        const QString employee = employeeCode();
        const QString pointsText = vb::Format(QVariant(points), QStringLiteral("0.00"));
        // The credit line carries a reference number of its own, as every posted line does,
        // so that it can be found, reprinted and corrected.
        const auto credit = [&](const QString& reference) {
            QStringList values;
            for (const QString& value : {type, account.AdmissionNumber, account.HospNum, reference, loyaltyCode,
                                         loyaltyCode == kDoctors ? cardNo : QString(), QStringLiteral("1"), pointsText, employee,
                                         account.Room, QStringLiteral("C"), QString(), QString()})
                values << literal(value);
            return "BILLING..sp_VELK_SaveCharges " + values.join(',');
        };
        // The doctor's points row carries the redemption's reference, as its credit line does.
        const auto deduction = [&](const QString& reference) {
            return loyaltyCode == kDoctors
                ? "BILLING..spDoctors_LoyaltyRedeem " + literal(cardNo) + "," + literal(account.AdmissionNumber) + "," + literal(type) +
                      ",''," + literal(reference) + "," + pointsText + ",0.00"
                : "BILLING..spCash_Insert_CardTransaction_Deduct " + literal(account.HospNum) + "," +
                      literal(account.AdmissionNumber) + "," + literal(employee) + "," + literal(account.AdmissionNumber) + "," +
                      literal(cardNo) + "," + pointsText;
        };
        QString reference;
        {
            HourglassGuard hourglass;
            // The credit and the deduction stand or fall together, and the card's points are
            // read again where they are spent: another workstation may have spent them since
            // the dialog checked the card.
            accounts::InOwnBillTransaction(account.AdmissionNumber, [&](Connection& db) {
                if (points > CardPoints(db, loyaltyCode, cardNo)) throw PointsSpent();
                reference = GetNextChargeSlipNum(false);
                db.Execute(credit(reference));
                db.Execute(deduction(reference));
            });
        }
        ui().MsgBox("Points successfully redeemed. Reference number: " + reference, vbInformation);
        return true;
    } catch (const PointsSpent&) {
        ui().setHourglass(false);
        ui().MsgBox(kPointsRefused, vbExclamation);
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
    return false;
}

}  // namespace ar
