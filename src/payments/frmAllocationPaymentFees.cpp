// The professional-fee grid of the allocation window and the fee lines of its save.
#include "payments/frmAllocationPayment.h"

#include "platform/components/clsCodeSearch.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/NumberBox.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <map>

namespace ar {

namespace {

constexpr int kFeeColumns = 9;
constexpr int kFeeRows = 16;
// The fees are typed, summed and taxed in money's exact type: through a double an amount's
// sixteenth digit, or the centavo of a large fee, would come back changed.
QString feeText(const Currency& value) { return vb::Format(value, QStringLiteral("#######0.00")); }
QString enteredText(const QString& text) { return vb::Format(ToCurrency(text), QStringLiteral("0.00")); }
bool blank(const QString& text) { return vb::Trim(text).isEmpty(); }
QString settledText(const QString& amount, const QString& tax) {
    return vb::Format(ToCurrency(amount) + ToCurrency(tax), QStringLiteral("0.00"));
}
qint64 feeCents(const QString& text) { return Centavos(ToCurrency(text)); }

// A watcher of the grid's viewport: a click chooses the next cell the user enters.
class ClickWatch : public QObject {
public:
    ClickWatch(QObject* parent, bool& flag) : QObject(parent), m_flag(flag) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) m_flag = true;
        return false;
    }

private:
    bool& m_flag;
};

}  // namespace

void frmAllocationPayment::buildGrid() {
    grdRevenueEntry = new ctlGrid(this);
    grdRevenueEntry->setObjectName(QStringLiteral("grdRevenueEntry"));
    // The window is sized before its fees are loaded: the grid keeps the room of several
    // fee lines, so that doctors are seen without scrolling through two at a time.
    grdRevenueEntry->SetMinimumLines(8);
    txtRevenueEntry = grdRevenueEntry->txtEntry;
    txtRevenueEntry->setObjectName(QStringLiteral("txtRevenueEntry"));
    // What is typed reaches its cell only through the grid's check of it on the way out; Esc
    // leaves the cell's figure as it was.
    connect(grdRevenueEntry, &ctlGrid::ValidateEntry, this, &frmAllocationPayment::gridValidate);
    connect(grdRevenueEntry, &ctlGrid::EnterCell, this, &frmAllocationPayment::gridEnterCell);
    grdRevenueEntry->grdGrid->viewport()->installEventFilter(new ClickWatch(this, m_userMove));
}

void frmAllocationPayment::SetUpFeeGrid() {
    ctlGrid* g = grdRevenueEntry;
    g->SetRows(1);  // the rows of an earlier showing go
    g->SetCols(kFeeColumns);
    g->SetRows(kFeeRows);
    const int widths[kFeeColumns] = {0, 1000, 4000, 1000, 1000, 1000, 0, 0, 0};
    const char* headings[kFeeColumns] = {"", "Code", "Description", "W/ Tax", "Discount", "Amount", "", "", ""};
    for (int c = 0; c < kFeeColumns; ++c) {
        g->SetColWidth(c, widths[c]);
        g->SetText(0, c, QString::fromLatin1(headings[c]));
        const bool locked = c == 0 || c == ColDescription || c >= ColLoaded;
        g->SetColumnLock(c, locked);
        g->SetColumnFilter(c, c == ColCode ? ctlGrid::FilterUpperCase : ctlGrid::FilterNone);
        // The fee figures are judged whole by the number rule: every key typed reaches them.
        g->SetColumnFigure(c, c == ColTax || c == ColDiscount || c == ColAmount);
        // Enter on an empty code looks it up, and an empty amount becomes "0.00".
        g->ValidateBlank(c, !locked);
    }
    // Judged by the grid on every way out of the cell, as Enter judges them; a negative figure
    // has its own refusal at the save.
    NumberRule figure = AmountCellRule();
    figure.negativeAllowed = true;
    for (int c : {ColTax, ColDiscount, ColAmount}) g->SetColumnRule(c, figure);
    g->SetRow(1);
    g->SetCol(ColCode);
}

void frmAllocationPayment::LoadProfessionalFees() {
    ctlGrid* g = grdRevenueEntry;
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadProfFees '" + EscapeQuotes(m_admissionNumber) + "', '" +
                                            EscapeQuotes(vb::Trim(txtAccount[0]->text())) + "'");
    int row = g->Row();
    for (; !rs.Eof(); rs.MoveNext()) {
        g->SetText(row, ColCode, rs.Text(QStringLiteral("ItemID")));
        g->SetText(row, ColDescription, rs.Text(QStringLiteral("Reference")));
        const QVariant amount = rs.Fields(QStringLiteral("Amount"));
        const QString fee = amount.isValid() && !amount.isNull() ? feeText(vb::CCur(amount)) : QString();
        g->SetText(row, ColAmount, fee);
        g->SetText(row, ColLoaded, fee);
        // A fee of the bill charged without a doctor is paid under no code; any other row
        // needs its doctor's code.
        g->SetText(row, ColWithoutDoctor, vb::Trim(rs.Text(QStringLiteral("ItemID"))).isEmpty() ? QStringLiteral("1") : QString());
        if (row == g->Rows() - 1) g->SetRows(g->Rows() + 1);
        ++row;
    }
    rs.Close();
    g->SetRow(row);
    g->SetCol(ColCode);
}

void frmAllocationPayment::ShowWhatTheFeesStillOwe() {
    // A row shows (and offers to pay) only what the paying account still owes of the
    // doctor's fee: its part of the fee as the partition gives it (fees moved to another
    // account are that account's), less what was paid on it, taken off his rows from the
    // first on; the rows together offer no more than the account's share of the fees. The
    // fee lines that name no doctor count as one fee of their own (code ""), offered and
    // paid as a doctor's is. A doctor the account does not carry shows 0.00.
    ctlGrid* g = grdRevenueEntry;
    const auto owedOf = [this](const QString& code) { return m_shareParts.OwedTo(code); };
    std::map<QString, qint64> loadedOf;
    for (int row = 1; row < g->Rows(); ++row)
        if (!blank(g->GetText(row, ColLoaded))) loadedOf[vb::Trim(g->GetText(row, ColCode))] += feeCents(g->GetText(row, ColLoaded));
    std::map<QString, qint64> paidOf;
    for (const auto& [code, loaded] : loadedOf) paidOf[code] = std::max<qint64>(0, loaded - owedOf(code));
    qint64 shareLeft = std::max<qint64>(m_shareParts.feesOwed, 0);
    // An adjustment takes back what the receipt paid the doctor, no more (its save refuses
    // more): that is what it offers, from his first row on, not what the account still owes.
    const bool adjustment = m_formType == QLatin1String("A");
    std::map<QString, qint64> receiptPaidOf;
    for (const auto& [code, loaded] : loadedOf) receiptPaidOf[code] = std::max<qint64>(0, m_shareParts.PaidTo(code));
    for (int row = 1; row < g->Rows(); ++row) {
        if (blank(g->GetText(row, ColLoaded))) continue;
        const QString code = vb::Trim(g->GetText(row, ColCode));
        const qint64 loaded = feeCents(g->GetText(row, ColLoaded));
        qint64 offered = 0;
        if (adjustment) {
            qint64& left = receiptPaidOf[code];
            offered = std::min(std::max<qint64>(loaded, 0), left);
            left -= offered;
        } else {
            qint64& paid = paidOf[code];
            const qint64 taken = std::min(paid, loaded);
            paid -= taken;
            offered = std::min(loaded - taken, shareLeft);
            shareLeft -= offered;
        }
        g->SetText(row, ColAmount, feeText(CentavosMoney(offered)));
        // An adjustment keeps the fee as charged for the tax its rate works out.
        if (m_formType != QLatin1String("A")) g->SetText(row, ColLoaded, feeText(CentavosMoney(offered)));
    }
}

ShareEntries frmAllocationPayment::EnteredShares() const {
    const bool payment = m_formType != QLatin1String("A");
    ShareEntries entries;
    ctlGrid* g = grdRevenueEntry;
    for (int row = 1; row < g->Rows(); ++row) {
        const QString code = vb::Trim(g->GetText(row, ColCode));
        const Currency amount = ToCurrency(g->GetText(row, ColAmount));
        if (!FeeRow(row) || amount == Currency()) continue;  // such a row writes nothing
        const Currency settled =
            payment ? amount + ToCurrency(g->GetText(row, ColTax)) + ToCurrency(g->GetText(row, ColDiscount)) : amount;
        entries.AddDoctor(code, Centavos(settled), g->GetText(row, ColDescription));
        // The discount and tax as the save posts them: read as far as they are numbers.
        entries.AddDoctorAllowances(code, Centavos(ToCurrency(g->GetText(row, ColDiscount))),
                                    Centavos(ToCurrency(g->GetText(row, ColTax))));
    }
    if (!blank(txtAmount[0]->text())) {
        // An adjustment's discount and tax are no part of what the receipt paid.
        const int boxes = payment ? 3 : 1;
        Currency bill;
        for (int i = 0; i < boxes; ++i) bill += ToCurrency(txtAmount[size_t(i)]->text());
        entries.bill = Centavos(bill);
        entries.billDiscount = Centavos(ToCurrency(txtAmount[1]->text()));
        entries.billTax = Centavos(ToCurrency(txtAmount[2]->text()));
    }
    return entries;
}

QString frmAllocationPayment::RefusalAgainstSavedAllocations() {
    const ShareEntries entries = EnteredShares();
    Currency fees;
    ctlGrid* g = grdRevenueEntry;
    for (int row = 1; row < g->Rows(); ++row)
        if (FeeRow(row)) fees += ToCurrency(g->GetText(row, ColAmount));
    const Currency net = ToCurrency(txtAmount[0]->text());
    const auto left = ReceiptLeft(vb::Trim(txtDocNum->text()));
    if (left && Centavos(fees + net) > Centavos(*left))
        return "Total amount entered is greater than remaining remittance.\r\n"
               "The receipt has " +
               vb::Format(*left, QStringLiteral("#,##0.00")) + " left; the entries pay " +
               vb::Format(fees + net, QStringLiteral("#,##0.00")) + ".";
    return FeeNotOwedRefusal(m_shareParts, entries, txtAccount[0]->text());
}

QString frmAllocationPayment::SavedFiguresRefusal() {
    ctlGrid* g = grdRevenueEntry;
    // Every figure the save reads is read by its column's rule: a text that is no amount, or
    // one past money's range, is refused in the rule's words naming the column, before any
    // sum or line is made of it.
    if (const QString refusal = g->StoredFiguresRefusal(); !refusal.isEmpty()) {
        g->setFocus(Qt::OtherFocusReason);
        return refusal;
    }
    const bool payment = m_formType != QLatin1String("A");
    MoneyFigures figures;
    QList<Currency> everything;
    QList<Currency> paid;
    for (int row = 1; row < g->Rows(); ++row) {
        if (!FeeRow(row)) continue;
        const Currency amount = ToCurrency(g->GetText(row, ColAmount));
        const Currency discount = ToCurrency(g->GetText(row, ColDiscount));
        const Currency tax = ToCurrency(g->GetText(row, ColTax));
        figures.Figure("What the allocation settles of the fee of " + vb::Trim(g->GetText(row, ColDescription)),
                       {amount, discount, tax});
        everything << amount << discount << tax;
        paid << amount;
    }
    const Currency net = ToCurrency(txtAmount[0]->text());
    const Currency billDiscount = ToCurrency(txtAmount[1]->text());
    const Currency billTax = ToCurrency(txtAmount[2]->text());
    if (!blank(txtAmount[0]->text())) {
        figures.Figure(QStringLiteral("What the allocation settles of the hospital bill"), {net, billDiscount, billTax});
        everything << net << billDiscount << billTax;
        paid << net;
    }
    figures.Figure((payment ? QStringLiteral("The total paid from receipt ") : QStringLiteral("The total adjusted of receipt ")) +
                       vb::Trim(txtDocNum->text()),
                   paid);
    figures.Figure(QStringLiteral("The allocation's entries together"), everything);
    for (const Currency& amount : everything) figures.Posting(m_admissionNumber, amount);
    return figures.Refusal(*SQLConnection());
}

QString frmAllocationPayment::OverShareText() const { return BillShareExcess(m_shareParts, EnteredShares(), txtAccount[0]->text()); }

QString frmAllocationPayment::RefusalAboveWhatTheReceiptPaid() {
    // An adjustment reverses what the receipt paid: taking back more would leave the receipt
    // holding money it never had and the doctor or the bill owing again what was settled; the
    // same holds for the discounts and taxes beside the payments.
    LoadReceiptAllowances(*SQLConnection(), m_shareParts, m_admissionNumber, txtDocNum->text());
    return AdjustmentRefusal(m_shareParts, EnteredShares(), txtDocNum->text());
}

bool frmAllocationPayment::BlankRow(int row) const {
    for (int c = 1; c < grdRevenueEntry->Cols(); ++c)
        if (!blank(grdRevenueEntry->GetText(row, c))) return false;
    return true;
}

void frmAllocationPayment::RecomputeFeeRows() {
    const QString rateText = txtPaymentFor->text();
    // A rate still being typed recomputes nothing.
    if (!blank(rateText) && !TypedNumberText(rateText)) return;
    // Each fee is taxed by the hospital bill's own rule, on the exact amounts.
    HospitalBillAmounts rule;
    rule.Rate = blank(rateText) || TypedFigure(rateText) == 0 ? QString() : rateText;
    rule.Vat = chkVAT->isChecked();
    ctlGrid* g = grdRevenueEntry;
    for (int row = 1; row < g->Rows(); ++row) {
        g->SetText(row, ColVat, rule.Vat ? QStringLiteral("1.12") : QStringLiteral("0"));
        const QString loaded = g->GetText(row, ColLoaded);
        if (!FeeRow(row) || TypedFigure(loaded) <= 0) continue;
        rule.Amount = loaded;
        const QString tax = feeText(rule.RuleW().value_or(Currency()));
        g->SetText(row, ColTax, tax);
        g->SetText(row, ColAmount, feeText(ToCurrency(loaded) - ToCurrency(tax)));
    }
}

void frmAllocationPayment::ExcludeRow() {
    ctlGrid* g = grdRevenueEntry;
    const int current = g->Row();
    if (BlankRow(current)) return;
    if (ui().MsgBox(QStringLiteral("Are you sure you want to exclude this entry?"), vbYesNo | vbQuestion) != vbYes) return;
    const int last = g->Rows() - 1;
    for (int row = current; row < last; ++row)
        for (int c = 1; c < g->Cols(); ++c) g->SetText(row, c, g->GetText(row + 1, c));
    // The last line moved up; it must not stay below as well, or it would be posted twice.
    for (int c = 1; c < g->Cols(); ++c) g->SetText(last, c, QString());
    g->SetRow(current);
    if (g->Enabled()) {
        g->setFocus(Qt::OtherFocusReason);
        g->ShowEntry();
    }
}

bool frmAllocationPayment::FeeRow(int row) const {
    const ctlGrid* g = grdRevenueEntry;
    return !blank(g->GetText(row, ColCode)) || g->GetText(row, ColWithoutDoctor) == QLatin1String("1");
}

bool frmAllocationPayment::NoFigureWithoutAFee() {
    ctlGrid* g = grdRevenueEntry;
    for (int row = 1; row < g->Rows(); ++row) {
        if (FeeRow(row)) continue;
        if (TypedFigure(g->GetText(row, ColAmount)) == 0 && TypedFigure(g->GetText(row, ColDiscount)) == 0 &&
            TypedFigure(g->GetText(row, ColTax)) == 0)
            continue;
        const QString description = vb::Trim(g->GetText(row, ColDescription));
        ui().MsgBox("The fee " + (description.isEmpty() ? "in line " + QString::number(row) : "\"" + description + "\"") +
                        " names no doctor and cannot be allocated.\r\nClear its amount, discount and tax before saving.",
                    vbInformation, QStringLiteral("Information"));
        g->SetRow(row);
        g->SetCol(ColAmount);
        g->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void frmAllocationPayment::focusFeeAmount(const std::optional<QString>& code) {
    // Back to the amount the clerk must edit: that doctor's row (the fee without a doctor's
    // under ""), or the first fee row when the fees together are too much.
    ctlGrid* g = grdRevenueEntry;
    int target = 1;
    for (int row = 1; row < g->Rows(); ++row)
        if (code && FeeRow(row) && vb::Trim(g->GetText(row, ColCode)) == *code && ToCurrency(g->GetText(row, ColAmount)) != Currency()) {
            target = row;
            break;
        }
    focusFeeAmountOf(target);
}

void frmAllocationPayment::focusFeeAmountOf(int row) {
    ctlGrid* g = grdRevenueEntry;
    if (!g->Enabled() || row >= g->Rows()) return;
    g->SetRow(row);
    g->SetCol(ColAmount);
    g->setFocus(Qt::OtherFocusReason);
    g->ShowEntry();
}

bool frmAllocationPayment::DiscountAndTaxBesideTheirPayment() {
    // A discount or tax is posted only beside the payment it belongs to: the hospital bill's
    // with its Net Amount, a doctor's with his row's Amount. Without it the save would pass
    // it over and still say saved.
    const auto given = [](const QString& discount, const QString& tax) { return TypedFigure(discount) != 0 || TypedFigure(tax) != 0; };
    if (blank(txtAmount[0]->text()) && given(txtAmount[1]->text(), txtAmount[2]->text())) {
        ui().MsgBox(QStringLiteral("Please enter the Net Amount of the hospital bill before its discount or withholding tax."),
                    vbInformation, QStringLiteral("Information"));
        // Back to the Amount, whose Enter works out the Net Amount.
        if (txtAmount[3]->isEnabled()) txtAmount[3]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    ctlGrid* g = grdRevenueEntry;
    for (int row = 1; row < g->Rows(); ++row) {
        const QString code = vb::Trim(g->GetText(row, ColCode));
        if (!FeeRow(row) || TypedFigure(g->GetText(row, ColAmount)) != 0) continue;
        if (!given(g->GetText(row, ColDiscount), g->GetText(row, ColTax))) continue;
        const QString fee = code.isEmpty() ? "\"" + vb::Trim(g->GetText(row, ColDescription)) + "\"" : code;
        ui().MsgBox("Please enter the Amount of the professional fee of " + fee + " before its discount or withholding tax.",
                    vbInformation, QStringLiteral("Information"));
        focusFeeAmountOf(row);
        return false;
    }
    return true;
}

bool frmAllocationPayment::IsDuplicateCode(int row) const {
    // A doctor may stand on several rows (one per fee): no code counts as a duplicate.
    Q_UNUSED(row);
    return false;
}

void frmAllocationPayment::FormatAmountCell() {
    const int row = grdRevenueEntry->Row();
    grdRevenueEntry->SetText(row, ColAmount, enteredText(grdRevenueEntry->GetText(row, ColAmount)));
}

void frmAllocationPayment::SumFeeGrid() {
    Currency total;
    for (int row = 1; row < grdRevenueEntry->Rows(); ++row)
        for (int c : {ColAmount, ColDiscount, ColTax}) total += ToCurrency(grdRevenueEntry->GetText(row, c));
    txtAmount[0]->setText(vb::Format(total, QStringLiteral("0.00")));
}

bool frmAllocationPayment::lookUpDoctor(const QString& code) {
    if (!gCodeSearch) return false;
    gCodeSearch->SearchMode = true;
    if (!gCodeSearch->SearchListing(code, clsCodeSearch::ListDoctor)) return false;
    const DoctorItem& doctor = gCodeSearch->DoctorRecord;
    grdRevenueEntry->SetText(grdRevenueEntry->Row(), ColDescription, "DR. " + doctor.LastName + ", " + doctor.FirstName);
    grdRevenueEntry->SetTextEntry(doctor.ResultCode);
    return true;
}

void frmAllocationPayment::gridValidate(bool& cancel) {
    // Leaving a cell by other ways keeps what was typed; only Enter acts on it.
    if (!m_enterInGrid) return;
    const int col = grdRevenueEntry->Col();
    if (col == ColCode) {
        // The fee charged without a doctor keeps its empty code: there is none to look up.
        if (blank(grdRevenueEntry->TextEntry()) && grdRevenueEntry->GetText(grdRevenueEntry->Row(), ColWithoutDoctor) == QLatin1String("1"))
            return;
        bool found = false;
        try {
            found = lookUpDoctor(grdRevenueEntry->TextEntry());
        } catch (const std::exception& e) {
            ui().MsgBox(ErrorDescription(e), vbCritical);
            cancel = true;
            return;
        }
        if (!found) {
            ui().MsgBox(QStringLiteral("Invalid Code"));
            cancel = true;
        }
        return;
    }
    if (col == ColTax || col == ColDiscount || col == ColAmount) {
        // Pasted text that is no amount ("12a34.5b"), or one beyond what money holds, is
        // refused naming the column, rather than read as the number it begins with.
        // More decimals than the centavo are refused, as an amount box refuses them, rather
        // than rounded away without a word.
        const QString refusal = NumberRefusal(grdRevenueEntry->TextEntry(), grdRevenueEntry->GetText(0, col).trimmed(), AmountCellRule());
        if (!refusal.isEmpty()) {
            ui().MsgBox(refusal, vbExclamation);
            cancel = true;
            return;
        }
        grdRevenueEntry->SetTextEntry(enteredText(grdRevenueEntry->TextEntry()));
    }
}

void frmAllocationPayment::gridEnterCell(bool&) {
    // A cell the user chose that is empty sends the cursor to the row's code.
    if (!m_userMove) return;
    m_userMove = false;
    const int row = grdRevenueEntry->Row();
    if (row >= 1 && grdRevenueEntry->Col() != ColCode && grdRevenueEntry->GetText(row, grdRevenueEntry->Col()).isEmpty())
        grdRevenueEntry->SetCol(ColCode);
}

bool frmAllocationPayment::SaveProfFeeLines(QString* failure) {
    HourglassGuard hourglass;
    const bool ar = optAR->isChecked();
    const QString arFlag = ar ? QStringLiteral("AR") : QString();
    const QString postingDate = ar ? dtpPostingDate->date().toString(QStringLiteral("MM/dd/yyyy")) : QString();
    if (gClientName == QLatin1String("QTN") &&
        !execute("Billing..sp_Velk_InsertARTransdate '" + EscapeQuotes(vb::Trim(txtDocNum->text())) + "', '" + postingDate + "'",
                 failure))
        return false;

    const AllocationContext context = LineContext();
    ctlGrid* g = grdRevenueEntry;
    for (int row = 1; row < g->Rows(); ++row) {
        const QString code = g->GetText(row, ColCode);
        const QString amount = g->GetText(row, ColAmount);
        // The fee without a doctor is paid under the empty code, as it was charged.
        if (!FeeRow(row) || TypedFigure(amount) == 0) continue;
        const QString taxCell = g->GetText(row, ColTax);
        const QString discount = g->GetText(row, ColDiscount);
        // The part of the fee this row settles is what was paid plus the tax kept, not the
        // whole fee: a fee paid in part still owes the rest.
        const QString settled = settledText(amount, taxCell);
        const bool taxed = TypedFigure(taxCell) != 0;
        const QString tax = taxed ? AllocationAmountText(taxCell, m_formType) : QStringLiteral("0");
        const double taxPercent = taxed ? TypedFigure(txtPaymentFor->text()) : 0;
        const QString vatText = g->GetText(row, ColVat);
        const double vat = chkVAT->isChecked() ? TypedFigure(vatText) : 0;

        const AllocationLine payment = FeePaymentLine(context, code, amount, m_accountBalance, arFlag, ToCurrency(tax), taxPercent,
                                                      vat, postingDate);
        if (!SaveAllocatedLine(payment, failure) || !SaveAllocatedLine(MirrorLine(context, payment, settled), failure))
            return false;
        // The row settles what was paid, the tax kept and the discount given.
        m_accountBalance = BalanceAfter(m_accountBalance, m_formType, {amount, taxed ? taxCell : QString(), discount});
        const QString trimmedTax = vb::Trim(tax);
        if (trimmedTax != QLatin1String("0.00") && trimmedTax != QLatin1String("0") && !trimmedTax.isEmpty() &&
            !SaveAllocatedLine(FeeTaxLine(context, code, taxCell, m_accountBalance), failure))
            return false;
        const QString trimmedDiscount = vb::Trim(AllocationAmountText(discount, m_formType));
        if (trimmedDiscount != QLatin1String("0.00") && trimmedDiscount != QLatin1String("0") && !trimmedDiscount.isEmpty() &&
            !SaveAllocatedLine(FeeDiscountLine(context, code, discount, m_accountBalance), failure))
            return false;
    }
    return true;
}

}  // namespace ar
