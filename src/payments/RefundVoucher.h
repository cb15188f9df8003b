#pragma once
// What a refund voucher writes: its number, the statement that saves it, the lines it posts
// to the patient's ledger by refund type and the description of the special types. Pure
// values and text, no window and no connection: the refund voucher window and the
// professional-fee application build their statements here.
#include "platform/vb/Currency.h"

#include <QList>
#include <QString>

namespace ar {

// The ledger transaction codes a refund voucher writes.
namespace RefundLedgerCode {
inline constexpr const char* Refund = "RV";
inline constexpr const char* Medicare = "99";
inline constexpr const char* FeePayment = "FP";
inline constexpr const char* FeeTax = "WD";
inline constexpr const char* Lithotripter = "CA";
inline constexpr const char* Materials = "MT";
inline constexpr const char* Medicines = "DX";
inline constexpr const char* SpecialProcedure = "SP";
}  // namespace RefundLedgerCode

// The voucher number of a counter value: eight digits (more when the counter has more)
// followed by "R" ("00000042R").
QString RefundVoucherNumberText(double counter);

// The eleven values of a saved voucher, in the order of the statement.
struct RefundVoucherValues {
    QString VoucherNum;
    QString IDNum;
    QString HospNum;
    Currency RefundAmount;
    QString RefundType;
    QString DoctorID;
    QString AccountNum;
    Currency WithholdingTax;
    QString Recipient;
    QString Relationship;
    QString UserID;
};

// "Billing..sp_Billing_Save_Refund_Voucher " and the eleven values separated by ", ": texts
// between apostrophes (apostrophes doubled), the two amounts bare, one blank at the end.
QString RefundVoucherStatement(const RefundVoucherValues& v);

// One line a voucher posts: its code, amount, doctor and class ("D" or "P").
struct RefundLedgerLine {
    QString Code;
    Currency Amount;
    bool WithDoctor = false;
    QString LineClass;
};

// The lines of a voucher of the refund type: `netAmount` is the refund amount less the
// withholding tax, `payment` the part paid to the doctor, `tax` the tax withheld. A type
// "A" to "H" has its lines; any other letter has none.
QList<RefundLedgerLine> RefundLedgerLines(const QString& refundType, const Currency& netAmount, const Currency& payment,
                                         const Currency& tax);

// The code whose line cancels the "RV" line of a special type ("E" to "H"); empty for the
// other types.
QString SpecialRefundCode(const QString& refundType);

// What every line of one voucher shares.
struct RefundLineContext {
    QString IDNum;
    QString HospNum;
    QString VoucherNum;
    QString DoctorCode;
    QString UserID;
    QString AccountNum;
};

// "BILLING..sp_VELK_SaveCharges " with the fourteen values of a line, every value between
// apostrophes but the amount.
QString RefundChargeStatement(const RefundLineContext& c, const RefundLedgerLine& line);

// "Billing..spVelk_SaveSpecialProcedureSpecification '" with the six values of a special
// type's description: admission, voucher number, the description in upper case, the code,
// the amount bare and an empty request number.
QString RefundDescriptionStatement(const RefundLineContext& c, const QString& description, const QString& code,
                                   const Currency& amount);

// Why a new voucher may not pay back `amount` on an account whose balance (the ledger's
// total bill) is `accountBalance`: empty when it may. A refund gives back an overpayment,
// so a voucher that posts to the balance (types "A" to "D") is refused above the credit,
// saying by how much; the special types ("E" to "H") post a line that cancels their
// refund line and are not bound by it. The refusal names `account` when given.
QString RefusalAboveCredit(const QString& refundType, const Currency& amount, const Currency& accountBalance,
                           const QString& account = {});

}  // namespace ar
