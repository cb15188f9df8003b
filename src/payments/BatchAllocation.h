#pragma once
// The arithmetic and the statements of a company lump sum allocated in batch: the patient
// grid of the batch window (hospital bill, fee, percentages, payment, discount and tax of
// each patient), the doctor grid of one patient's professional-fee deductions, and the
// texts sent to the server. No widgets and no connection: the windows hand their grids in
// through BatchCells and execute what is built here.
//
// Amounts in cells and boxes are read with ToCurrency (non-numeric text is 0) and written
// as amount text (FormatNumber: two decimals, grouping). Amounts in statements are the
// fixed-point value's plain text ("150", "12.5", "0"), never the locale's. What the grid
// works out (a row's discount, tax, balance and the window's totals) is worked out exactly
// at any size, in ten-thousandths: a figure past money's range is shown as it is and
// refused in a sentence before a save, never stopped by a bare "Overflow".
#include "platform/vb/Currency.h"

#include <QString>
#include <QStringList>

namespace ar {

// The cells of a grid as the batch arithmetic reads and writes them: rows count the
// heading row 0, data rows are 1 to Rows() - 1.
class BatchCells {
public:
    virtual ~BatchCells() = default;
    virtual int Rows() const = 0;
    virtual QString GetText(int row, int col) const = 0;
    virtual void SetText(int row, int col, const QString& text) = 0;
};

// The columns of the batch window's patient grid.
namespace BatchCol {
enum : int {
    Memo = 0,  // hidden: what the row's discount, tax and payment were last worked out from
    IDNum = 1,
    PxName = 2,
    HospitalBill = 3,
    ProfFee = 4,
    DiscountPct = 5,
    TaxPct = 6,
    Payment = 7,
    Discount = 8,
    Tax = 9,
    Balance = 10,
    FeePayment = 11,
    FeeDiscount = 12,
    FeeTax = 13,
    Count = 14
};
}

// The columns of the professional-fee deduction window's doctor grid.
namespace DoctorCol {
enum : int { DoctorID = 1, DoctorName = 2, Balance = 3, DiscountPct = 4, TaxPct = 5, Payment = 6, Discount = 7, Tax = 8, Left = 9, Count = 10 };
}

// An amount as a cell or box shows it: two decimals with grouping ("1,234.50").
QString BatchAmountText(const Currency& amount);
// An amount rounded to cents, an exact half to the even cent.
Currency RoundCents(const Currency& amount);
// A percentage box's figure read whole, as plain number text ("10", "12.5"; "0" for a
// blank or a text that is no number, which the box's rule refuses).
QString PercentFigureText(const QString& text);

// One work row of the batch as the list loads read it.
struct BatchPatient {
    QString IDNum;
    QString PxName;
    Currency HospFee;
    Currency MedFee;
    Currency FP;
};
// Writes the list cells of a work row into grid row `row`: the whole bill proposed as
// payment, percentages, discount, tax and balance zero.
void WriteBatchPatient(BatchCells& grid, int row, const BatchPatient& patient);

// "Apply": the percentages of the parameter boxes on every row, the discount and tax
// worked out from them (rounded to cents) and the rest of the bill as payment.
void ApplyBatchPercentages(BatchCells& grid, const QString& discountBox, const QString& taxBox, bool netOfDiscount);

// The summary of the batch.
// Each total in ten-thousandths of a peso, exact past money's range too.
struct BatchTotals {
    __int128 HospitalBill = 0, Payment = 0, Discount = 0, Tax = 0, Balance = 0;
    __int128 ProfFee = 0, FeePayment = 0, FeeDiscount = 0, FeeTax = 0, FeeBalance = 0;
};
// An exact amount as a cell or box shows it (BatchAmountText), at any size.
QString BatchAmountText(__int128 units);
// Recomputes every listed row and answers the sums: a row's discount (tax) is worked out
// again from its own percentage only when that percentage changed since it was last worked
// out, so typed amounts stand; its balance is the bill less payment, discount and tax.
// The payment is never changed here.
BatchTotals GetBatchTotals(BatchCells& grid, bool netOfDiscount);
// Entering a cell of `row`: when its discount or tax changed since its payment was last
// worked out, a payment the window proposed becomes the rest of the bill, while one the
// clerk typed stands; the balance follows. True when a cell shown changed, so the totals
// are worked out again.
bool EnterBatchRow(BatchCells& grid, int row);

// The refusal of the first row with a negative amount or percentage, an amount past money's
// range, or deductions that exceed its bill or its fee; empty when every row passes (equal
// passes).
QString BatchRowRefusal(const BatchCells& grid);
// The refusal of payments above what is left of the receipt; empty when they fit.
QString BatchReceiptRefusal(__int128 hospitalPayments, __int128 feePayments, const Currency& unallocated);

// What the doctors of one patient are set to settle in the user's work rows (payment,
// discount and tax), which the fee save allocates.
struct DoctorsSet {
    Currency Payment, Discount, Tax;
};
// The refusal of a row whose professional-fee cells (PF Payment, PF Disc, PF WTax) differ
// from what its doctors are set to settle: a figure typed straight into the cell is not
// shared among the doctors, so the fee save would allocate none of it. Empty when they agree.
QString BatchFeeCellsRefusal(const BatchCells& grid, int row, const DoctorsSet& doctors);

// One doctor of the professional-fee deduction window.
struct BatchDoctor {
    QString ItemID;
    QString DoctorName;
    Currency MedFee, FP, FD, DiscPer, WTPer, ProfTax;
};
void WriteBatchDoctor(BatchCells& grid, int row, const BatchDoctor& doctor);
// Whether a row of the doctor grid holds a fee: every listed fee has its name, the fee
// charged without a doctor too, whose code is empty.
bool BatchDoctorListed(const BatchCells& grid, int row);
// Apply on the doctor grid: the box percentages on every doctor, discount and tax rounded
// to cents, the rest of the fee as payment.
void ApplyDoctorPercentages(BatchCells& grid, const QString& discountBox, const QString& taxBox, bool netOfDiscount);
// In ten-thousandths of a peso, exact past money's range too.
struct DoctorTotals {
    __int128 Payment = 0, Discount = 0, Tax = 0;
};
// Recomputes every doctor's discount (and tax where its percentage is not 0) and the
// remaining balance; answers the totals.
DoctorTotals GetDoctorTotals(BatchCells& grid, bool netOfDiscount);
// The doctors whose payment, discount and tax exceed their balance, in row order.
QStringList DoctorsOverBalance(const BatchCells& grid);
// The refusal of the first doctor's figure the save writes (payment, discount, tax and the
// percentages) or of a total it hands back to the batch that is past money's range, in the
// range sentence; empty when every one fits.
QString DoctorFiguresRefusal(const BatchCells& grid, const DoctorTotals& totals);

// ---- statements ------------------------------------------------------------------------

namespace BatchSql {
QString CheckInvoice(const QString& invoice);
QString DumpInvoice(const QString& invoice, const QString& account, const QString& user);
QString LoadList(const QString& user, const QString& patientType);
// The patient picker's statement: every work row of the user.
QString PickerQuery(const QString& user);
QString LoadReceipt(const QString& receipt);
QString DumpByAccount(const QString& account, const QString& user, const QString& admission);
// `database` is the database name as the caller spells it ("Billing" or "BILLING").
QString LoadByPatient(const QString& database, const QString& user, const QString& admission);
QString CheckNonInvoice(const QString& account, const QString& admission);
QString SaveProfessionalFees(const QString& user, const QString& receipt, const QString& patientType);
QString LoadDoctors(const QString& user, const QString& admission);
// The doctors' rows of every patient of the user's batch, with what the batch settles of each.
QString LoadBatchDoctors(const QString& user);
QString UpdateDoctor(const QString& user, const QString& admission, const BatchDoctor& doctor, bool netOfDiscount);
QString LoadApplyToPF(const QString& lastName);
QString LoadApplyToPFAdmission(const QString& admission);
// Removes the user's work rows (patients and doctors) of a batch left unsaved.
QStringList ClearWork(const QString& user);
}  // namespace BatchSql

// What the hospital-bill lines of one batch row share.
struct BatchLineContext {
    QString ClientName;  // the site code: "XD" discounts at GOZMC
    QString UserID;
    QString CompanyID;   // trimmed
    QString Receipt;     // trimmed
    QString AccountNum;  // as shown, untrimmed
};
// The statements of one grid row, in order: payment "CP", its mirror and the receivable
// stamp; discount ("CD", "XD" at GOZMC) and its mirror; tax "WT" and its mirror; each block
// only when its amount is not zero. Every line carries the admission's hospital number.
QStringList BatchRowStatements(const BatchCells& grid, int row, const BatchLineContext& c, const QString& hospNum);

}  // namespace ar
