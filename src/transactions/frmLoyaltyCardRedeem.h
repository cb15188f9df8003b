#pragma once
// The loyalty-card dialog ("Loyalty Card", or "Doctors' Loyalty Program" for the doctors'
// program "DL"): the card number, its holder and redeemable points, the bill that points
// may pay and the points to apply. The caller sets the properties, shows it modally and
// reads Accepted, CardNo and Amount back. Also the redemption command of transaction
// entry that opens it and posts what was accepted.
#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ar {

class Connection;
class FocusLeaveChecks;

class frmLoyaltyCardRedeem : public QDialog {
    Q_OBJECT
public:
    static frmLoyaltyCardRedeem& instance();
    static frmLoyaltyCardRedeem* existing();

    // The properties, in their order: the card number (on return the one typed), the
    // points to apply (on return the points accepted), whether a redemption was accepted,
    // the bill amount points may pay, the points already used and the program code.
    QString CardNo() const { return m_cardNo; }
    void CardNo(const QString& value) { m_cardNo = value; }
    double Amount() const { return m_amount; }
    void Amount(double value) { m_amount = value; }
    bool Accepted() const { return m_accepted; }
    void Accepted(bool value) { m_accepted = value; }
    double ChargeSlip() const { return m_chargeSlip; }
    void ChargeSlip(double value) { m_chargeSlip = value; }
    double UsedPoints() const { return m_usedPoints; }
    void UsedPoints(double value) { m_usedPoints = value; }
    QString LoyaltyCode() const { return m_loyaltyCode; }
    void LoyaltyCode(const QString& value) { m_loyaltyCode = value; }

    // Reloads the dialog from the properties and shows it until it closes.
    void ShowModal();
    void Form_Load();
    // The checks on leaving the card number box and the points-to-apply box; false keeps
    // the focus there.
    bool txtCardNo_Validate();
    bool txtAmount_Validate();
    void chkWithCard_Click();
    void cmdAccept_Click();
    void cmdReject_Click();

    QLineEdit* txtCardNo = nullptr;
    QLineEdit* txtCardHolder = nullptr;
    QLineEdit* txtPoints = nullptr;
    QLineEdit* txtChargeSlip = nullptr;
    QLineEdit* txtAmount = nullptr;
    QCheckBox* chkWithCard = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdReject = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmLoyaltyCardRedeem();

    QString m_cardNo;
    double m_amount = 0;
    bool m_accepted = false;
    double m_chargeSlip = 0;
    double m_usedPoints = 0;
    QString m_loyaltyCode;
    FocusLeaveChecks* m_checks = nullptr;
};

// The points a card holds in its program ("DL" a doctor's hospital points, "ZW" a patient
// card's points), read on `connection`; 0 when it has none.
double CardPoints(Connection& connection, const QString& loyaltyCode, const QString& cardNo);

// The admission of the transaction entry window that a redemption is posted to.
struct RedemptionAccount {
    QString AdmissionNumber;  // the admission number box
    QString HospNum;          // the hospital number box
    QString Room;             // the room box
};

// The redemption command for a program code: computes the bill points may pay, asks the
// dialog for the card and the points, and posts the credit line and the program's
// deduction in one transaction, refusing points the card no longer holds. Every failure
// is shown; nothing is posted then. True when a redemption was saved. The redemption is this
// program's own change of the bill: the window that asked for it takes it back with
// HeldBillVersion::TakeOwnSaves.
bool RedeemLoyaltyPoints(const QString& loyaltyCode, const RedemptionAccount& account);

}  // namespace ar
