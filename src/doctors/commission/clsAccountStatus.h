#pragma once
// The debit, credit and balance figures of one admission's account, computed from the
// ledger lines the server gives for the admission (with those of the out-patient visit
// consolidated into it), and kept as properties until the next computation that finds lines.
#include "platform/vb/Currency.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace ar {

// One ledger line as the computation reads it: each column as text, except an amount the
// server gives as money, which is kept as its value (Amount then holds no text) so that
// hundreds of thousands of lines are not written out and read back.
struct AccountLine {
    QString DrCr;
    QString RevenueID;
    QString Amount;
    std::optional<Currency> Money;
};

// The eighteen computed figures.
struct AccountFigures {
    double CreditWithMedicalFees = 0;
    double CreditWithoutMedicalFees = 0;
    double DebitWithMedicalFees = 0;
    double DebitWithoutMedicalFees = 0;
    double BalanceWithMedicalFees = 0;
    double BalanceWithoutMedicalFees = 0;
    double MedicalFeeDebit = 0;
    double MedicalFeeCredit = 0;
    double MedicalFeeTotal = 0;
    double Payment = 0;
    double Deposit = 0;
    double DebitWithoutPaymentAndDeposit = 0;
    double CreditWithoutPaymentAndDeposit = 0;
    double TotalCreditMemoAndDeposit = 0;
    double Medicare = 0;
    double CreditWithoutMedicalFeesAndMedicare = 0;
    double DebitWithoutMedicalFeesAndMedicare = 0;
    double BalanceWithoutMedicalFeesAndMedicare = 0;
};

// The figures of an account's lines; none when there are no lines. An empty or non-numeric
// amount counts 0 in every sum.
std::optional<AccountFigures> ComputeAccountFigures(const QList<AccountLine>& lines);

// The statement that gives an admission's lines: a code-form number by itself (mode 2), a
// number with no matching out-patient visit by itself (mode 1), else both numbers together.
// `matchingNumber` is asked only for a number that is not of code form.
QString AccountLinesStatement(const QString& admissionNumber, const std::function<QString(const QString&)>& matchingNumber);

class clsAccountStatus {
public:
    clsAccountStatus();
    ~clsAccountStatus();
    clsAccountStatus(const clsAccountStatus&) = delete;
    clsAccountStatus& operator=(const clsAccountStatus&) = delete;

    double ReceivableLateAdjustment() const { return m_receivableLateAdjustment; }
    void ReceivableLateAdjustment(double value) { m_receivableLateAdjustment = value; }
    double ReceivableLateCharges() const { return m_receivableLateCharges; }
    void ReceivableLateCharges(double value) { m_receivableLateCharges = value; }
    double ReceivableProfFee() const { return m_receivableProfFee; }
    void ReceivableProfFee(double value) { m_receivableProfFee = value; }
    double ReceivableHospitalBill() const { return m_receivableHospitalBill; }
    void ReceivableHospitalBill(double value) { m_receivableHospitalBill = value; }
    double BalanceWithoutMedicalFeesAndMedicare() const { return m_f.BalanceWithoutMedicalFeesAndMedicare; }
    void BalanceWithoutMedicalFeesAndMedicare(double value) { m_f.BalanceWithoutMedicalFeesAndMedicare = value; }
    double DebitWithoutMedicalFeesAndMedicare() const { return m_f.DebitWithoutMedicalFeesAndMedicare; }
    void DebitWithoutMedicalFeesAndMedicare(double value) { m_f.DebitWithoutMedicalFeesAndMedicare = value; }
    double CreditWithoutMedicalFeesAndMedicare() const { return m_f.CreditWithoutMedicalFeesAndMedicare; }
    void CreditWithoutMedicalFeesAndMedicare(double value) { m_f.CreditWithoutMedicalFeesAndMedicare = value; }
    double Medicare() const { return m_f.Medicare; }
    void Medicare(double value) { m_f.Medicare = value; }
    double CreditWithoutPaymentAndDeposit() const { return m_f.CreditWithoutPaymentAndDeposit; }
    void CreditWithoutPaymentAndDeposit(double value) { m_f.CreditWithoutPaymentAndDeposit = value; }
    double TotalCreditMemoAndDeposit() const { return m_f.TotalCreditMemoAndDeposit; }
    void TotalCreditMemoAndDeposit(double value) { m_f.TotalCreditMemoAndDeposit = value; }
    double DebitWithoutPaymentAndDeposit() const { return m_f.DebitWithoutPaymentAndDeposit; }
    void DebitWithoutPaymentAndDeposit(double value) { m_f.DebitWithoutPaymentAndDeposit = value; }
    double Deposit() const { return m_f.Deposit; }
    void Deposit(double value) { m_f.Deposit = value; }
    double Payment() const { return m_f.Payment; }
    void Payment(double value) { m_f.Payment = value; }

    // Reads the admission's lines and sets the eighteen computed figures; true when the
    // admission has lines, false (nothing changed) when it has none.
    bool ComputeDebitCreditAndBalance(const QString& AdmissionNumber);

    double BalanceWithoutMedicalFees() const { return m_f.BalanceWithoutMedicalFees; }
    void BalanceWithoutMedicalFees(double value) { m_f.BalanceWithoutMedicalFees = value; }
    double MedicalFeeTotal() const { return m_f.MedicalFeeTotal; }
    void MedicalFeeTotal(double value) { m_f.MedicalFeeTotal = value; }
    double MedicalFeeCredit() const { return m_f.MedicalFeeCredit; }
    void MedicalFeeCredit(double value) { m_f.MedicalFeeCredit = value; }
    double MedicalFeeDebit() const { return m_f.MedicalFeeDebit; }
    void MedicalFeeDebit(double value) { m_f.MedicalFeeDebit = value; }
    double BalanceWithMedicalFees() const { return m_f.BalanceWithMedicalFees; }
    void BalanceWithMedicalFees(double value) { m_f.BalanceWithMedicalFees = value; }
    double DebitWithoutMedicalFees() const { return m_f.DebitWithoutMedicalFees; }
    void DebitWithoutMedicalFees(double value) { m_f.DebitWithoutMedicalFees = value; }
    double DebitWithMedicalFees() const { return m_f.DebitWithMedicalFees; }
    void DebitWithMedicalFees(double value) { m_f.DebitWithMedicalFees = value; }
    double CreditWithoutMedicalFees() const { return m_f.CreditWithoutMedicalFees; }
    void CreditWithoutMedicalFees(double value) { m_f.CreditWithoutMedicalFees = value; }
    double CreditWithMedicalFees() const { return m_f.CreditWithMedicalFees; }
    void CreditWithMedicalFees(double value) { m_f.CreditWithMedicalFees = value; }
    const QString& IDNum() const { return m_idNum; }
    void IDNum(const QString& value) { m_idNum = value; }

    // Kept for callers that ask: the object works on the program's one connection and
    // opens none of its own.
    bool EstablishedConnection(const QString& ServerName, const QString& Databasename);

    // All computed figures at once.
    const AccountFigures& Figures() const { return m_f; }

private:
    QString m_idNum;
    AccountFigures m_f;
    double m_receivableHospitalBill = 0;
    double m_receivableProfFee = 0;
    double m_receivableLateCharges = 0;
    double m_receivableLateAdjustment = 0;
};

}  // namespace ar
