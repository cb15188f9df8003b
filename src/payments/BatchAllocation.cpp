#include "payments/BatchAllocation.h"

#include "payments/AllocationLine.h"
#include "platform/db/Connection.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "shell/NumberBox.h"
#include "shell/MoneyFigures.h"

#include <algorithm>

namespace ar {

namespace {

QString quoted(const QString& text) { return u'\'' + EscapeQuotes(text) + u'\''; }

Currency cell(const BatchCells& grid, int row, int col) { return ToCurrency(grid.GetText(row, col)); }

// Amounts the grid works out, in ten-thousandths, exact at any size.
using Units = __int128;

// A cell's exact amount at any size (0 for text that is not a number).
Units units(const BatchCells& grid, int row, int col) { return MoneyFigures::UnitsOfText(grid.GetText(row, col)); }

// An amount as the plain number text the discount and the memo keep ("12.5"); past money's
// range, as an amount's text.
QString plainText(Units units) {
    return FitsMoney(units) ? Currency::fromUnits(qint64(units)).toString() : MoneyFigures::AmountText(units);
}

// The percentage of an amount, rounded once to cents (an exact half to the even cent).
Units percentOf(Units amount, Units percent) {
    // Either past money's range gives a figure past it, and refused, all the same: read no
    // further than the range, the product stays within 128 bits.
    const Units limit = Units(1) << 63;
    amount = std::clamp(amount, -limit, limit);
    percent = std::clamp(percent, -limit, limit);
    // amount units x percent units is the value in 1e-10 of a peso: cents are that / 1e8.
    return DivideHalfEven(amount * percent, 100000000) * (Currency::Scale / 100);
}

// What a row's amounts were last worked out from, kept in its hidden column: the discount
// and tax percentages its discount and tax came from, the discount and tax its payment came
// from, and the payment the window itself last proposed. A payment that differs from that
// one was typed by the clerk and is never replaced behind the clerk's back. A row without a
// memo was worked out from nothing: all zero.
struct RowMemo {
    Units discountPct = 0, taxPct = 0, discount = 0, tax = 0, payment = 0;

    static RowMemo read(const BatchCells& grid, int row) {
        const QStringList parts = grid.GetText(row, BatchCol::Memo).split(u'|');
        RowMemo m;
        if (parts.size() == 5) {
            m.discountPct = MoneyFigures::UnitsOfText(parts[0]);
            m.taxPct = MoneyFigures::UnitsOfText(parts[1]);
            m.discount = MoneyFigures::UnitsOfText(parts[2]);
            m.tax = MoneyFigures::UnitsOfText(parts[3]);
            m.payment = MoneyFigures::UnitsOfText(parts[4]);
        }
        return m;
    }
    void write(BatchCells& grid, int row) const {
        const QString text = QStringList{plainText(discountPct), plainText(taxPct), plainText(discount), plainText(tax), plainText(payment)}
                                 .join(u'|');
        if (grid.GetText(row, BatchCol::Memo) != text) grid.SetText(row, BatchCol::Memo, text);
    }
};

bool listed(const BatchCells& grid, int row) { return !grid.GetText(row, BatchCol::IDNum).isEmpty(); }

Units taxOf(Units bill, Units discount, Units percent, bool netOfDiscount) {
    return percentOf(netOfDiscount ? bill - discount : bill, percent);
}

}  // namespace

QString BatchAmountText(const Currency& amount) { return vb::FormatNumber(QVariant::fromValue(amount)); }

QString BatchAmountText(__int128 units) {
    return FitsMoney(units) ? BatchAmountText(Currency::fromUnits(qint64(units))) : MoneyFigures::AmountText(units);
}

Currency RoundCents(const Currency& amount) {
    const qint64 cent = Currency::Scale / 100;
    return Currency::fromUnits(qint64(DivideHalfEven(amount.units(), cent)) * cent);
}

QString PercentFigureText(const QString& text) { return vb::CStr(TypedFigure(text) + 0.0); }

void WriteBatchPatient(BatchCells& grid, int row, const BatchPatient& p) {
    const QString zero = QStringLiteral("0.00");
    grid.SetText(row, BatchCol::IDNum, p.IDNum);
    grid.SetText(row, BatchCol::PxName, p.PxName);
    grid.SetText(row, BatchCol::HospitalBill, BatchAmountText(p.HospFee));
    grid.SetText(row, BatchCol::ProfFee, BatchAmountText(p.MedFee));
    grid.SetText(row, BatchCol::DiscountPct, zero);
    grid.SetText(row, BatchCol::TaxPct, zero);
    grid.SetText(row, BatchCol::Payment, BatchAmountText(p.HospFee));
    for (int col : {BatchCol::Discount, BatchCol::Tax, BatchCol::Balance, BatchCol::FeeDiscount, BatchCol::FeeTax})
        grid.SetText(row, col, zero);
    grid.SetText(row, BatchCol::FeePayment, BatchAmountText(p.FP));
    RowMemo memo;
    memo.payment = MoneyFigures::UnitsOfText(BatchAmountText(p.HospFee));
    memo.write(grid, row);
}

void ApplyBatchPercentages(BatchCells& grid, const QString& discountBox, const QString& taxBox, bool netOfDiscount) {
    const Units discountPct = MoneyFigures::UnitsOfText(discountBox);
    const Units taxPct = MoneyFigures::UnitsOfText(taxBox);
    for (int r = 1; r < grid.Rows(); ++r) {
        if (!listed(grid, r)) continue;
        const Units bill = units(grid, r, BatchCol::HospitalBill);
        grid.SetText(r, BatchCol::DiscountPct, PercentFigureText(discountBox));
        grid.SetText(r, BatchCol::TaxPct, PercentFigureText(taxBox));
        const Units discount = percentOf(bill, discountPct);
        grid.SetText(r, BatchCol::Discount, plainText(discount));
        const Units tax = taxOf(bill, discount, taxPct, netOfDiscount);
        grid.SetText(r, BatchCol::Tax, BatchAmountText(tax));
        const QString payment = BatchAmountText(bill - (discount + tax));
        grid.SetText(r, BatchCol::Payment, payment);
        RowMemo{discountPct, taxPct, discount, tax, MoneyFigures::UnitsOfText(payment)}.write(grid, r);
    }
}

BatchTotals GetBatchTotals(BatchCells& grid, bool netOfDiscount) {
    BatchTotals t;
    for (int r = 1; r < grid.Rows(); ++r) {
        if (!listed(grid, r)) continue;
        const Units bill = units(grid, r, BatchCol::HospitalBill);
        RowMemo memo = RowMemo::read(grid, r);
        const Units discountPct = units(grid, r, BatchCol::DiscountPct);
        const Units taxPct = units(grid, r, BatchCol::TaxPct);
        if (discountPct != memo.discountPct) {
            grid.SetText(r, BatchCol::Discount, plainText(percentOf(bill, discountPct)));
            memo.discountPct = discountPct;
        }
        const Units discount = units(grid, r, BatchCol::Discount);
        if (taxPct != memo.taxPct) {
            grid.SetText(r, BatchCol::Tax, BatchAmountText(taxOf(bill, discount, taxPct, netOfDiscount)));
            memo.taxPct = taxPct;
        }
        memo.write(grid, r);
        const Units payment = units(grid, r, BatchCol::Payment);
        const Units tax = units(grid, r, BatchCol::Tax);
        t.HospitalBill += bill;
        t.Payment += payment;
        t.Discount += discount;
        t.Tax += tax;
        t.ProfFee += units(grid, r, BatchCol::ProfFee);
        t.FeePayment += units(grid, r, BatchCol::FeePayment);
        t.FeeDiscount += units(grid, r, BatchCol::FeeDiscount);
        t.FeeTax += units(grid, r, BatchCol::FeeTax);
        grid.SetText(r, BatchCol::Balance, BatchAmountText(bill - (payment + discount + tax)));
    }
    t.Balance = t.HospitalBill - (t.Payment + t.Discount + t.Tax);
    t.FeeBalance = t.ProfFee - (t.FeePayment + t.FeeDiscount + t.FeeTax);
    return t;
}

bool EnterBatchRow(BatchCells& grid, int row) {
    if (row < 1 || row >= grid.Rows() || !listed(grid, row)) return false;
    const Units bill = units(grid, row, BatchCol::HospitalBill);
    const Units discount = units(grid, row, BatchCol::Discount);
    const Units tax = units(grid, row, BatchCol::Tax);
    const QString balanceBefore = grid.GetText(row, BatchCol::Balance);
    bool changed = false;
    RowMemo memo = RowMemo::read(grid, row);
    if (discount != memo.discount || tax != memo.tax) {
        // The proposed payment follows the discount and tax; one the clerk typed stands, and
        // what it leaves shows as the row's balance.
        if (units(grid, row, BatchCol::Payment) == memo.payment) {
            const QString payment = BatchAmountText(bill - (discount + tax));
            grid.SetText(row, BatchCol::Payment, payment);
            memo.payment = MoneyFigures::UnitsOfText(payment);
            changed = true;
        }
        memo.discount = discount;
        memo.tax = tax;
        memo.write(grid, row);
    }
    const Units payment = units(grid, row, BatchCol::Payment);
    const QString balance = BatchAmountText(bill - (payment + discount + tax));
    grid.SetText(row, BatchCol::Balance, balance);
    return changed || balance != balanceBefore;
}

QString BatchRowRefusal(const BatchCells& grid) {
    static const struct {
        int col;
        const char* heading;
    } kTyped[] = {{BatchCol::DiscountPct, "D%"},   {BatchCol::TaxPct, "W%"},       {BatchCol::Payment, "HB Payment"},
                  {BatchCol::Discount, "HB Disc"}, {BatchCol::Tax, "HB WTax"},     {BatchCol::FeePayment, "PF Payment"},
                  {BatchCol::FeeDiscount, "PF Disc"}, {BatchCol::FeeTax, "PF WTax"}};
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString id = grid.GetText(r, BatchCol::IDNum);
        const QString name = grid.GetText(r, BatchCol::PxName);
        // A negative amount would take back from the bill instead of paying it: refused, never
        // turned into a payment.
        for (const auto& typed : kTyped)
            if (units(grid, r, typed.col) < 0)
                return "The " + QString::fromLatin1(typed.heading) + " of patient " + id + " - " + name + " is " +
                       grid.GetText(r, typed.col) + "; it cannot be less than zero. Can't Proceed with the saving process.";
        // A discount or tax worked out from a percentage may be past what money holds.
        for (const auto& typed : kTyped)
            if (!FitsMoney(units(grid, r, typed.col)))
                return MoneyFigures::RangeSentence("The " + QString::fromLatin1(typed.heading) + " of patient " + id + " - " + name,
                                                   units(grid, r, typed.col));
        const Units hospital = units(grid, r, BatchCol::Payment) + units(grid, r, BatchCol::Discount) + units(grid, r, BatchCol::Tax);
        if (units(grid, r, BatchCol::HospitalBill) < hospital)
            return "Total Deduction is greater than the Hospital Bill Charges for patient " + id + " - " + name +
                   ". Can't Proceed with the saving process.";
        const Units fee = units(grid, r, BatchCol::FeePayment) + units(grid, r, BatchCol::FeeDiscount) + units(grid, r, BatchCol::FeeTax);
        if (units(grid, r, BatchCol::ProfFee) < fee)
            return "Total Prof. Deduction is greater than the Professional Fee for patient " + id + "-" + name +
                   ". Can't Proceed with the saving process.";
    }
    return {};
}

QString BatchReceiptRefusal(__int128 hospitalPayments, __int128 feePayments, const Currency& unallocated) {
    if (feePayments + hospitalPayments > unallocated.units())
        return QStringLiteral("Total Payment is greater than the UnAllocated Amount. Please check your entries.");
    return {};
}

QString BatchFeeCellsRefusal(const BatchCells& grid, int row, const DoctorsSet& doctors) {
    struct Cell {
        int col;
        const char* name;
        Currency set;
    };
    for (const Cell& cell : {Cell{BatchCol::FeePayment, "PF Payment", doctors.Payment}, Cell{BatchCol::FeeDiscount, "PF Disc", doctors.Discount},
                             Cell{BatchCol::FeeTax, "PF WTax", doctors.Tax}}) {
        const Currency shown = ToCurrency(grid.GetText(row, cell.col));
        if (Centavos(shown) == Centavos(cell.set)) continue;
        return "Patient " + vb::Trim(grid.GetText(row, BatchCol::IDNum)) + " - " + grid.GetText(row, BatchCol::PxName) + ": the " +
               cell.name + " of " + BatchAmountText(shown) + " is not what the doctors are set to settle (" + BatchAmountText(cell.set) +
               ").\r\nA professional fee is allocated doctor by doctor: press the button of the PF Payment cell to set each "
               "doctor's payment. Nothing was saved.";
    }
    return {};
}

void WriteBatchDoctor(BatchCells& grid, int row, const BatchDoctor& d) {
    grid.SetText(row, DoctorCol::DoctorID, d.ItemID);
    grid.SetText(row, DoctorCol::DoctorName, d.DoctorName);
    grid.SetText(row, DoctorCol::Balance, BatchAmountText(d.MedFee));
    grid.SetText(row, DoctorCol::Payment, BatchAmountText(d.FP));
    grid.SetText(row, DoctorCol::Discount, BatchAmountText(d.FD));
    grid.SetText(row, DoctorCol::DiscountPct, BatchAmountText(d.DiscPer));
    grid.SetText(row, DoctorCol::TaxPct, BatchAmountText(d.WTPer));
    grid.SetText(row, DoctorCol::Tax, BatchAmountText(d.ProfTax));
}

bool BatchDoctorListed(const BatchCells& grid, int row) { return !vb::Trim(grid.GetText(row, DoctorCol::DoctorName)).isEmpty(); }

void ApplyDoctorPercentages(BatchCells& grid, const QString& discountBox, const QString& taxBox, bool netOfDiscount) {
    const Units discountPct = MoneyFigures::UnitsOfText(discountBox);
    const Units taxPct = MoneyFigures::UnitsOfText(taxBox);
    for (int r = 1; r < grid.Rows(); ++r) {
        const Units balance = units(grid, r, DoctorCol::Balance);
        grid.SetText(r, DoctorCol::DiscountPct, PercentFigureText(discountBox));
        grid.SetText(r, DoctorCol::TaxPct, PercentFigureText(taxBox));
        const Units discount = percentOf(balance, discountPct);
        const Units tax = taxOf(balance, discount, taxPct, netOfDiscount);
        grid.SetText(r, DoctorCol::Discount, BatchAmountText(discount));
        grid.SetText(r, DoctorCol::Tax, BatchAmountText(tax));
        grid.SetText(r, DoctorCol::Payment, BatchAmountText(balance - (discount + tax)));
    }
}

DoctorTotals GetDoctorTotals(BatchCells& grid, bool netOfDiscount) {
    DoctorTotals t;
    for (int r = 1; r < grid.Rows(); ++r) {
        const Units balance = units(grid, r, DoctorCol::Balance);
        const Units discount = percentOf(balance, units(grid, r, DoctorCol::DiscountPct));
        grid.SetText(r, DoctorCol::Discount, BatchAmountText(discount));
        const Units taxPct = units(grid, r, DoctorCol::TaxPct);
        if (taxPct != 0) grid.SetText(r, DoctorCol::Tax, BatchAmountText(taxOf(balance, discount, taxPct, netOfDiscount)));
        const Units payment = units(grid, r, DoctorCol::Payment);
        const Units tax = units(grid, r, DoctorCol::Tax);
        t.Payment += payment;
        t.Discount += discount;
        t.Tax += tax;
        grid.SetText(r, DoctorCol::Left, BatchAmountText(balance - (payment + discount + tax)));
    }
    return t;
}

QStringList DoctorsOverBalance(const BatchCells& grid) {
    QStringList names;
    for (int r = 1; r < grid.Rows(); ++r) {
        const Units used = units(grid, r, DoctorCol::Payment) + units(grid, r, DoctorCol::Discount) + units(grid, r, DoctorCol::Tax);
        if (used > units(grid, r, DoctorCol::Balance)) names << grid.GetText(r, DoctorCol::DoctorName);
    }
    return names;
}

QString DoctorFiguresRefusal(const BatchCells& grid, const DoctorTotals& totals) {
    static const struct {
        int col;
        const char* heading;
    } kSaved[] = {{DoctorCol::DiscountPct, "D%"}, {DoctorCol::TaxPct, "W%"}, {DoctorCol::Payment, "Payment"},
                  {DoctorCol::Discount, "Discount"}, {DoctorCol::Tax, "WTax"}};
    for (int r = 1; r < grid.Rows(); ++r) {
        if (!BatchDoctorListed(grid, r)) continue;
        for (const auto& saved : kSaved)
            if (!FitsMoney(units(grid, r, saved.col)))
                return MoneyFigures::RangeSentence("The " + QString::fromLatin1(saved.heading) + " of " +
                                                       grid.GetText(r, DoctorCol::DoctorName),
                                                   units(grid, r, saved.col));
    }
    // Each doctor's figures may fit while what the batch row is handed does not.
    const struct {
        const char* name;
        Units units;
    } kTotals[] = {{"Payment", totals.Payment}, {"Discount", totals.Discount}, {"WTax", totals.Tax}};
    for (const auto& total : kTotals)
        if (!FitsMoney(total.units))
            return MoneyFigures::RangeSentence("The doctors' total " + QString::fromLatin1(total.name), total.units);
    return {};
}

namespace BatchSql {

QString CheckInvoice(const QString& invoice) { return "Billing..VELK_CheckInvoiceNumber " + quoted(vb::Trim(invoice)); }

QString DumpInvoice(const QString& invoice, const QString& account, const QString& user) {
    return "Billing..VELK_DumpBatchInvoicePayment " + quoted(vb::Trim(invoice)) + ", " + quoted(vb::Trim(account)) + ", " +
           quoted(user);
}

QString LoadList(const QString& user, const QString& patientType) {
    return "BILLING..VELK_LoadBatchPatientListDetails " + quoted(user) + ", " + quoted(patientType);
}

QString PickerQuery(const QString& user) {
    return "Billing..VELK_LoadBatchPatientListDetails" + quoted(user) + ", " + quoted(QStringLiteral("A"));
}

QString LoadReceipt(const QString& receipt) { return "Billing..VELK_LoadCPReceiptInfo " + quoted(vb::Trim(receipt)); }

QStringList ClearWork(const QString& user) {
    return {"DELETE FROM Billing..tbVelkBatchDoctorWork WHERE UserID = " + quoted(user),
            "DELETE FROM Billing..tbVelkBatchPatientWork WHERE UserID = " + quoted(user)};
}

QString DumpByAccount(const QString& account, const QString& user, const QString& admission) {
    return "Billing..VELK_DumpBatchInvoicePayment_ByAccountNum " + quoted(vb::Trim(account)) + ", " + quoted(user) + "," +
           quoted(vb::Trim(admission));
}

QString LoadByPatient(const QString& database, const QString& user, const QString& admission) {
    return database + "..VELK_LoadBatchPatientListDetails_ByPatient " + quoted(user) + ", " + quoted(admission);
}

QString CheckNonInvoice(const QString& account, const QString& admission) {
    return "Billing..VELK_CheckNonInvoiceNumber " + quoted(vb::Trim(account)) + "," + quoted(vb::Trim(admission));
}

QString SaveProfessionalFees(const QString& user, const QString& receipt, const QString& patientType) {
    return "Billing..BatchAllocationSaveProf " + quoted(user) + ", " + quoted(vb::Trim(receipt)) + ", " + quoted(patientType);
}

QString LoadDoctors(const QString& user, const QString& admission) {
    return "Billing..VELK_LoadBatchDoctor " + quoted(user) + ", " + quoted(admission);
}

QString LoadBatchDoctors(const QString& user) {
    return "SELECT IDNum, ItemID, IsNull(DoctorName, '') AS DoctorName, IsNull(FP, 0) AS FP, IsNull(FD, 0) AS FD, "
           "IsNull(ProfTax, 0) AS ProfTax FROM Billing..tbVelkBatchDoctorWork WHERE UserID = " +
           quoted(user) + " ORDER BY IDNum, ItemID";
}

QString UpdateDoctor(const QString& user, const QString& admission, const BatchDoctor& d, bool netOfDiscount) {
    const QStringList values{quoted(user),           quoted(vb::Trim(admission)), quoted(d.ItemID),
                             d.FP.toString(),        d.FD.toString(),             d.ProfTax.toString(),
                             d.DiscPer.toString(),   d.WTPer.toString(),          QString::number(netOfDiscount ? 1 : 0)};
    return "Billing..VELK_BatchUpdateProfDeduction " + values.join(QStringLiteral(", "));
}

QString LoadApplyToPF(const QString& lastName) { return "Billing..sp_Velk_LoadApplyToPF " + quoted(lastName); }

QString LoadApplyToPFAdmission(const QString& admission) {
    return "BILLING..sp_Velk_LoadApplyToPF_Admission " + quoted(admission);
}

}  // namespace BatchSql

QStringList BatchRowStatements(const BatchCells& grid, int row, const BatchLineContext& c, const QString& hospNum) {
    const QString admission = vb::Trim(grid.GetText(row, BatchCol::IDNum));
    const Currency billAndFee = cell(grid, row, BatchCol::HospitalBill) + cell(grid, row, BatchCol::ProfFee);
    AllocationLine base;
    base.PatientType = AllocationPatientType(grid.GetText(row, BatchCol::IDNum));
    base.AdmissionNumber = admission;
    base.HospNum = hospNum;
    base.UserID = c.UserID;
    base.DrCr = QStringLiteral("C");
    base.BillType = QStringLiteral("H");
    base.RemarkCode = QStringLiteral("P");
    base.SecondCode = QStringLiteral("AR");
    base.RefNum = c.Receipt;
    base.Balance = billAndFee;
    base.AccountNum = c.AccountNum;

    // The payment and its mirror carry the balance before the row's hospital-bill part, its
    // discount and tax (and their mirrors) the balance after it.
    const Currency after =
        billAndFee - cell(grid, row, BatchCol::Payment) - cell(grid, row, BatchCol::Discount) - cell(grid, row, BatchCol::Tax);
    QStringList out;
    const auto block = [&](int col, const QString& code, bool payment) {
        const Currency amount = cell(grid, row, col);
        if (amount == Currency()) return;
        AllocationLine line = base;
        if (!payment) line.Balance = after;
        line.TransactionCode = code;
        line.Amount = amount.toString();
        if (payment) {
            line.RevenueCode = QStringLiteral("HM801");
            line.PayeeCode = c.CompanyID;
        }
        out << AllocatedChargesStatement(line);
        line.TransactionCode = QString::fromLatin1(LedgerTransactionCode::Mirror);
        line.AdmissionNumber.clear();
        out << AllocatedChargesStatement(line);
        if (payment) out << ReceivableUpdateStatement(admission, c.UserID);
    };
    block(BatchCol::Payment, QString::fromLatin1(LedgerTransactionCode::HospitalPayment), true);
    block(BatchCol::Discount, HospitalDiscountCode(c.ClientName), false);
    block(BatchCol::Tax, QString::fromLatin1(LedgerTransactionCode::HospitalTax), false);
    return out;
}

}  // namespace ar
