// No figure a clerk types is read by another road than the number rule's own readers
// (TypedMoney, TypedFigure, TypedNumberText and the amount helpers built on them): the old
// runtime's conversions take "1,2" for 12, "1e3" for 1000 and "&H10" for 16, and Val reads
// "12 34" as 1234 and "5-" as 5; the save would write that figure without a word. This test
// reads the program's sources and names every call of those conversions (Val, ValText, CCur,
// CDbl, CInt, CLng, CSng, IsNumeric, the exact parser of the old runtime's number texts), and
// every text's toDouble, unless that very call is in the list below with its reason: none of
// those reads a box or a cell as a figure. A reader that read by leading digits
// (LeadingAmount, LeadingMoney, LeadingUnits, TypedAmount, ToDouble) must not come back at all.
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace ar::test {
namespace {

struct Allowed {
    const char* file;  // under src/
    const char* call;  // the call as it stands in the code, its arguments whole
    const char* reason;
};

const char* const kServerFigure = "a figure the server gave, never typed by a clerk";
const char* const kKindOfNumber =
    "tells an admission from a visit, or a code, account or number that names from a name, by its digits; no figure is read";
const char* const kDatePart = "a part of a date the program split (digits only)";
const char* const kRuleItself = "the number rule's own reading, of a text its pattern took whole or of a limit it holds";
const char* const kReportValue = "a parameter value the program hands the report engine";
const char* const kStoredSwitch = "a stored switch (True, False or a number) read as a yes or no";
const char* const kOwnRounding = "a price the program rounds itself";
const char* const kOwnList = "the number of a bill picked from the program's own list";
const char* const kAlignment = "only the alignment of a cell's text; no figure is read";
const char* const kSetting = "a setting the program keeps";
const char* const kCheckedYear = "a year its window took only as a date's year";
const char* const kLooseFirst =
    "only which check speaks first: a text the old runtime would still take for a number is refused in the rule's words, "
    "any other is left to the window's own check; no figure is read";

const Allowed kAllowed[] = {
    {"collection/PromissoryAmounts.cpp", "vb::detail::parseNumericText(*plain, number)", kRuleItself},
    {"collection/RegisterCollection.cpp", "vb::CCur(value)", kServerFigure},
    {"collection/frmPromisory.cpp", "vb::Val(gBilling->clsAR->MedicalFee(AdmissionNumber))", kServerFigure},
    {"collection/frmPromisory.cpp", "vb::IsNumeric(QVariant(AdmissionNumber))", kKindOfNumber},
    {"collection/frmReminderLetter.cpp", "vb::IsNumeric(QVariant(text))", kLooseFirst},
    {"collection/frmReminderLetter.cpp", "vb::CCur(value)", kServerFigure},
    {"deductions/DeductionLookUps.cpp", "vb::IsNumeric(idNum)", kKindOfNumber},
    {"deductions/PayrollSchedule.cpp", "vb::Val(vb::CStr(value))", kServerFigure},
    {"deductions/PayrollSchedule.cpp", "vb::CCur(owedValue)", kServerFigure},
    {"deductions/PayrollSchedule.cpp", "vb::CCur(value)", kServerFigure},
    {"deductions/SalaryDeductionLines.cpp", "vb::IsNumeric(AdmissionNumber)", kKindOfNumber},
    {"deductions/SalaryDeductionWindow.cpp", "vb::IsNumeric(m_admissionNumber)", kKindOfNumber},
    {"deductions/frmPayrollDeductionCancel.cpp", "vb::IsNumeric(AdmissionNumber)", kKindOfNumber},
    {"deductions/frmSalaryDeduction.cpp", "vb::IsNumeric(admission)", kKindOfNumber},
    {"transactions/ChargeItemListing.cpp", "vb::Val(vb::Format(QVariant(rate), QStringLiteral(\"#####.00\")))", kOwnRounding},
    {"transactions/ChargeLineGrid.cpp", "vb::IsNumeric(admissionNumber)", kKindOfNumber},
    {"transactions/ChargeLineGrid.cpp", "vb::CCur(rs.Fields(\"Amount\"))", kServerFigure},
    {"transactions/frmLoyaltyCardRedeem.cpp", "vb::CDbl(value)", kServerFigure},
    {"transactions/frmLoyaltyCardRedeem.cpp", "vb::IsNumeric(vb::Trim(account.AdmissionNumber))", kKindOfNumber},
    {"transactions/frmTransactionEntry.cpp", "vb::IsNumeric(m_admissionNumber)", kKindOfNumber},
    {"transactions/frmTransferAccount.cpp", "vb::IsNumeric(QVariant(m_admissionNumber))", kKindOfNumber},
    {"transactions/frmTransferAccount.cpp", "vb::IsNumeric(QVariant(typed))", kKindOfNumber},
    {"transactions/frmTransferAccount.cpp", "vb::IsNumeric(QVariant(admissionNumber))", kKindOfNumber},
    {"transactions/frmTransferAccount.cpp", "vb::IsNumeric(QVariant(admission))", kKindOfNumber},
    {"transactions/frmUpDateAccountNum.cpp", "vb::IsNumeric(QVariant(m_admissionNumber))", kKindOfNumber},
    {"transactions/frmUpdateStockcardAccountNum.cpp", "vb::IsNumeric(code.left(6))", kKindOfNumber},
    {"platform/components/clsRevenueCode.cpp", "vb::CCur(posted)", kServerFigure},
    {"platform/report/Report.cpp", "vb::detail::parseNumericText(value.toString(), d)", kReportValue},
    {"platform/report/Report.cpp", "Currency::parse(value.toString())", kReportValue},
    {"platform/report/Report.cpp", "vb::CDbl(value)", kReportValue},
    {"platform/report/Report.cpp", "vb::IsNumeric(value)", kReportValue},
    {"platform/report/Report.cpp", "vb::IsNumeric(v)", kReportValue},
    {"platform/report/Report.cpp", "vb::CDbl(v)", kReportValue},
    {"platform/report/Report.cpp", "vb::IsNumeric(p.EffectiveValue())", kReportValue},
    {"platform/report/Report.cpp", "vb::CDbl(p.EffectiveValue())", kReportValue},
    {"doctors/commission/clsAccountStatus.cpp", "vb::IsNumeric(text)", kServerFigure},
    {"doctors/commission/clsAccountStatus.cpp", "vb::CDbl(text)", kServerFigure},
    {"doctors/feereports/frmMedicalFeeCollection.cpp", "vb::IsNumeric(txtAccount[0]->text())", kKindOfNumber},
    {"doctors/referral/frmMedicalStaffBenefits.cpp", "vb::IsNumeric(txtControlNo->text())", kKindOfNumber},
    {"shell/MainReports.cpp", "vb::CInt(QVariant(year))", kCheckedYear},
    {"shell/ModAccounts.cpp", "vb::IsNumeric(admissionNumber)", kKindOfNumber},
    {"shell/ModAccounts.cpp", "vb::CDbl(rs.Fields(\"LastChargeSlipNumber\"))", kServerFigure},
    {"shell/ModAmounts.cpp", "Currency::parse(*plain)", kRuleItself},
    {"shell/ModAmounts.cpp", "vb::detail::parseNumericText(*plain, number)", kRuleItself},
    {"shell/ModDates.cpp", "vb::IsNumeric(yearText)", kDatePart},
    {"shell/ModDates.cpp", "vb::Val(yearText)", kDatePart},
    {"shell/ModDates.cpp", "vb::Val(monthText)", kDatePart},
    {"shell/ModText.cpp", "vb::IsNumeric(vb::Mid(text, 2))", kKindOfNumber},
    {"shell/ModText.cpp", "vb::IsNumeric(value)", kServerFigure},
    {"shell/ModText.cpp", "vb::CDbl(value)", kServerFigure},
    {"shell/MoneyFigures.cpp", "vb::detail::parseNumericText(value.toString(), d)", kRuleItself},
    {"shell/NumberBox.cpp", "vb::detail::parseNumericText(maximum, limit)", kRuleItself},
    {"shell/NumberBox.cpp", "vb::detail::parseNumericText(trimmed, value)", kRuleItself},
    {"shell/NumberBox.cpp", "Currency::parse(*plain)", kRuleItself},
    {"shell/NumberBox.cpp", "vb::IsNumeric(QVariant(box->text()))", kLooseFirst},
    {"shell/ctlGrid.cpp", "vb::IsNumeric(text)", kAlignment},
    {"shell/frmMasterSearch.cpp", "vb::Val(t)", kDatePart},
    {"shell/frmMasterSearch.cpp", "vb::Val(strMonth)", kDatePart},
    {"shell/frmMasterSearch.cpp", "vb::Val(strDay)", kDatePart},
    {"shell/frmReportViewervbModal.cpp", "vb::CInt(QVariant(gReportViewerSize))", kSetting},
    {"shell/modStartup.cpp", "vb::IsNumeric(text)", kServerFigure},
    {"shell/modStartup.cpp", "vb::CDbl(text)", kServerFigure},
    {"shell/modStartup.cpp", "vb::CDbl(value)", kServerFigure},
    {"shell/modStartup.cpp", "vb::CDbl(limit)", kServerFigure},
    {"breakdown/PartitionStatements.cpp", "vb::IsNumeric(QVariant(accountBox->text()))", kKindOfNumber},
    {"breakdown/PartitionStatements.cpp", "vb::Val(amount)", kServerFigure},
    {"discounts/DiscountComputation.cpp", "vb::CCur(value)", kServerFigure},
    {"discounts/frmDiscountComputation.cpp", "vb::IsNumeric(txtIDNum->text())", kKindOfNumber},
    {"discounts/frmDiscountComputation.cpp", "vb::CCur(roomField)", kServerFigure},
    {"discounts/frmDiscountComputation.cpp", "vb::IsNumeric(IDNum)", kKindOfNumber},
    {"discounts/frmPackageEntry.cpp", "vb::IsNumeric(QVariant(value))", kKindOfNumber},
    {"billing/AccountCodeCheck.cpp", "vb::IsNumeric(text)", kKindOfNumber},
    {"billing/CodePairCheck.cpp", "vb::IsNumeric(text)", kKindOfNumber},
    {"billing/CodePairCheck.cpp", "vb::IsNumeric(vb::Left(text, 6))", kKindOfNumber},
    {"billing/InvoiceListWindow.cpp", "vb::IsNumeric(vb::Left(text, int(text.size()) - 1))", kKindOfNumber},
    {"lookups/RecordsetModel.cpp", "vb::IsNumeric(value)", kServerFigure},
    {"lookups/clsDoctorBill.cpp", "vb::CInt(QVariant(vb::Val(chosen)))", kOwnList},
    {"lookups/clsDoctorBill.cpp", "vb::Val(chosen)", kOwnList},
    {"lookups/clsDoctorBill.cpp", "vb::CInt(rs.Fields(QStringLiteral(\"DoctorBillID\")))", kServerFigure},
    {"lookups/clsDoctorBill.cpp", "vb::CCur(rs.Fields(QStringLiteral(\"Amount\")))", kServerFigure},
    {"lookups/clsHELP.cpp", "vb::CDbl(rate)", kServerFigure},
    {"lookups/frmLookUp.cpp", "vb::IsNumeric(QVariant(trimmed.left(1)))", kKindOfNumber},
    {"lookups/frmLookUpNew.cpp", "vb::IsNumeric(t)", kKindOfNumber},
    {"lookups/frmSearcher.cpp", "vb::IsNumeric(QVariant(text))", kKindOfNumber},
    {"lookups/frmSearcher.cpp", "vb::IsNumeric(QVariant(text.mid(1)))", kKindOfNumber},
    {"lookups/frmSearcher.cpp", "vb::IsNumeric(QVariant(text.left(text.size() - 1)))", kKindOfNumber},
    {"masterfiles/RentalPayments.cpp", "vb::CCur(value)", kServerFigure},
    {"masterfiles/frmDoctorBFEdit.cpp", "vb::CInt(rs.Fields(QStringLiteral(\"DoctorID\")))", kServerFigure},
    {"dataaccess/clsRetrieveCountProcedures.cpp", "vb::CDbl(count->isValid() && !count->isNull() ? count->toString() : QString())", kServerFigure},
    {"dataaccess/clsSearchProcedures.cpp", "vb::CDbl(FormatAmountText(stored, 1))", kServerFigure},
    {"payments/AccountShareParts.cpp", "vb::CCur(value)", kServerFigure},
    {"payments/AllocationLine.cpp", "vb::IsNumeric(QVariant(admissionNumber))", kKindOfNumber},
    {"payments/frmAllocationPayment.cpp", "vb::CCur(value)", kServerFigure},
    {"payments/frmAllocationPaymentFees.cpp", "vb::CCur(amount)", kServerFigure},
    {"payments/frmBatchAllocation.cpp", "vb::IsNumeric(QVariant(txtAccount->text()))", kKindOfNumber},
    {"payments/frmRefundVoucher.cpp", "vb::IsNumeric(value)", kServerFigure},
    {"payments/frmRefundVoucher.cpp", "vb::CDbl(value)", kServerFigure},
    {"payments/frmRefundVoucher.cpp", "vb::CCur(value)", kServerFigure},
    {"reports/frmUploadCCReport.cpp", "vb::CDbl(v)", kServerFigure},
    {"accounts/AccountCommands2.cpp", "vb::IsNumeric(gSelIDNum)", kKindOfNumber},
    {"accounts/AccountWindowKit.cpp", "vb::IsNumeric(vb::Left(code, 6))", kKindOfNumber},
    {"accounts/LedgerSupport.cpp", "vb::IsNumeric(paid)", kServerFigure},
    {"accounts/LedgerSupport.cpp", "vb::CCur(paid)", kServerFigure},
    {"accounts/LedgerSupport.cpp", "vb::CCur(rs.Fields(\"Amount\"))", kServerFigure},
    {"accounts/frmManualPosting.cpp", "vb::IsNumeric(m_admissionNumber)", kKindOfNumber},
    {"accounts/frmPatientMasterFileInfo.cpp", "vb::IsNumeric(t)", kStoredSwitch},
    {"accounts/frmPatientMasterFileInfo.cpp", "vb::Val(t)", kStoredSwitch},
    {"accounts/frmPatientProfile.cpp", "vb::IsNumeric(typed.left(6))", kKindOfNumber},
    {"accounts/frmPatientsLedger.cpp", "vb::IsNumeric(QVariant(m_admissionNumber))", kKindOfNumber},
    {"accounts/frmPatientsLedger.cpp", "vb::IsNumeric(QVariant(admissionNumber))", kKindOfNumber},
    {"accounts/frmPatientsLedgerOptions.cpp", "vb::IsNumeric(QVariant(m_admissionNumber))", kKindOfNumber},
    {"accounts/frmPatientsLedgerState.cpp", "vb::IsNumeric(QVariant(id))", kKindOfNumber},
    {"accounts/frmPatientsLedgerState.cpp", "vb::IsNumeric(QVariant(m_admissionNumber))", kKindOfNumber},
    {"accounts/frmZoningEntry.cpp", "vb::IsNumeric(AdmissionNumber)", kKindOfNumber},
    {"statements/StatementLayouts.cpp", "vb::IsNumeric(QVariant(admissionNumber))", kKindOfNumber},
    {"statements/frmForHMODetailed.cpp", "vb::CCur(rs.Fields(\"Amount\"))", kServerFigure},
    {"statements/frmForHMODetailed.cpp", "vb::IsNumeric(QVariant(m_admissionNumber))", kKindOfNumber},
    {"statements/frmStatementOfAccountDepartments.cpp", "vb::IsNumeric(QVariant(m_admissionNumber))", kKindOfNumber},
    {"statements/frmStatementOfAccountFormats.cpp", "vb::Val(rs.Text(\"Amount\"))", kServerFigure},
    {"statements/frmStatementOfAccountOptions.cpp", "vb::IsNumeric(QVariant(admissionNumber))", kKindOfNumber},
    {"statements/frmStatementOfAccountOptions.cpp", "vb::Val(vb::Format(QVariant(a.Creditline), QStringLiteral(\"0.00\")))", kServerFigure},
    {"statements/frmStatementOfAccountPrint.cpp", "vb::IsNumeric(QVariant(text))", kServerFigure},
    {"statements/frmStatementOfAccountPrint.cpp", "vb::Val(text)", kServerFigure},
    {"statements/frmStatementOfAccountPrint.cpp", "vb::IsNumeric(QVariant(m_admissionNumber))", kKindOfNumber},
    {"statements/frmStatementOfAccountPrint.cpp", "vb::Val(credit.toString())", kServerFigure},
};

// The code of a line without its comment, so that a sentence naming Val is no use of it.
QString codeOf(const QString& line) {
    bool inString = false;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'"') inString = !inString;
        if (!inString && c == u'/' && line[i + 1] == u'/') return line.left(i);
    }
    return line;
}

// The call that starts at `from`, up to the parenthesis that closes its arguments.
QString callAt(const QString& code, qsizetype from) {
    int depth = 0;
    for (qsizetype i = code.indexOf(u'(', from); i >= 0 && i < code.size(); ++i) {
        if (code[i] == u'(') ++depth;
        if (code[i] == u')' && --depth == 0) return code.mid(from, i - from + 1);
    }
    return code.mid(from);
}

TEST(FigureReaders, NoBoxOrCellIsReadByAnotherRoadThanTheRule) {
    const QString root = SourceRoot();
    ASSERT_FALSE(root.isEmpty()) << "the program's sources were not found";
    static const QRegularExpression reader(QStringLiteral(
        R"((?<![\w.>:])(?:vb::)?(?:Val|ValText|CCur|CDbl|CInt|CLng|CSng|IsNumeric)\s*\(|Currency::parse\s*\(|(?:vb::detail::)?parseNumericText\s*\()"));
    // Gone for good: each read a box by its leading digits, or fell back to that.
    static const QRegularExpression gone(
        QStringLiteral(R"((?<![\w.>:])(?:LeadingAmount|LeadingMoney|LeadingUnits|TypedAmount|ToDouble)\s*\()"
                       R"(|(?:text\(\)|Text\([^()]*\)|TextEntry\(\)|GetText\([^()]*\))\s*\.\s*toDouble\s*\()"));
    std::vector<int> used(std::size(kAllowed), 0);
    QStringList offending;
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // The old runtime's stand-in defines the conversions; what they read is judged where
        // they are called.
        if (relative.startsWith(QLatin1String("platform/vb/"))) continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        ++read;
        QTextStream in(&file);
        int number = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            ++number;
            const QString code = codeOf(line);
            const QString where = QStringLiteral("src/%1:%2: %3").arg(relative).arg(number).arg(line.trimmed());
            if (gone.match(code).hasMatch()) offending << where;
            for (auto it = reader.globalMatch(code); it.hasNext();) {
                const QString call = callAt(code, it.next().capturedStart());
                bool allowed = false;
                for (size_t i = 0; i < std::size(kAllowed); ++i) {
                    if (relative != QLatin1String(kAllowed[i].file) || call != QString::fromUtf8(kAllowed[i].call)) continue;
                    ++used[i];
                    allowed = true;
                    break;
                }
                if (!allowed) offending << where + QStringLiteral("   [") + call + u']';
            }
        }
    }
    EXPECT_GT(read, 100) << "the sources were read";
    EXPECT_TRUE(offending.isEmpty()) << "a reader that can take a clerk's text by another road than the number rule; read it "
                                        "whole (TypedMoney, TypedFigure, IsTypedNumber) or, for a text no clerk types, give "
                                        "the call and its reason in the list:\n"
                                     << offending.join(u'\n').toStdString();
    for (size_t i = 0; i < std::size(kAllowed); ++i) {
        // Each reason is for one call, never a whole file.
        EXPECT_GT(qstrlen(kAllowed[i].call), 0u) << kAllowed[i].file;
        // A reason for a call that is gone is taken out, so that the list stays the true one.
        EXPECT_GT(used[i], 0) << "no longer used: src/" << kAllowed[i].file << " " << kAllowed[i].call;
    }
}


// The second road: a figure box's or a figure cell's text reaching a statement, a conversion
// or a comparison as the text it is. A save that hands the server "1,500" has the server read
// it ("Error converting data type varchar to float.") where the rule read 1500. Every read of
// the text of a number box (MakeNumberBox, MakeAmountBox) in its window's source, and of a cell
// of a column of figures (a column given a rule or marked as figures, and the charge lines'
// quantity, price and amount), must stand inside a call of the rule's readers (TypedNumberText,
// TypedMoney, TypedFigure, FigureArgument and the readers built on them, each reading the text
// whole), test only whether it is blank, or be in the list below with its reason.
struct PassedOn {
    const char* file;      // under src/
    const char* fragment;  // the code of the line that reads the text
    const char* reason;
};

const char* const kKeptToPutBack = "kept to put back when what replaced it is refused; no figure is read";
const char* const kToTheRuleReaders = "handed whole to code that reads it by the rule before any statement takes it";
const char* const kToTheAllocationLines =
    "handed to the allocation's lines, whose statements take the figure the rule read (AllocationAmountText, settledText)";
const char* const kToTheBillFigures = "handed to the hospital bill's figures, which read every one by the rule (HospitalBillAmounts)";

const PassedOn kPassedOn[] = {
    {"accounts/ProfFeeGrid.cpp", "const QString stored = m_grid->GetText(row, ColAmount);",
     "judged by the rule and shown again in its cell with two decimals (IsTypedNumber, FormatAmountText)"},
    {"accounts/frmARRegistration.cpp", "WriteChargeLines(patientType, m_admissionNumber, m_hospNum, txtAmount->text())",
     "the fees' WriteChargeLines writes the figure the rule read (FigureArgument)"},
    {"aging/frmAging.cpp", "txtBalance->setSelection(0, txtBalance->text().trimmed().size())", "only the length selected"},
    {"aging/frmAging.cpp", "const QString text = txtBalance->text();", "read by TypedMoney at once"},
    {"billing/frmInterest.cpp", "rateText(txtRate->text())",
     "the rate without a percent sign typed after it, judged whole by the rate's rule and read by TypedFigure"},
    {"billing/frmInvoicing.cpp", "in.begBalanceText = txtBegBalance->text();",
     "the transmittal's BeginningBalance reads it by the rule (ToCurrency)"},
    {"collection/frmReminderLetter.cpp", "v.DoctorNames[size_t(row - 1)] = txtFileValue[size_t(DoctorNameBox(row))]->text();",
     "a doctor's name, from a box of the same array; no figure"},
    {"collection/frmReminderLetter.cpp", "v.DoctorAmounts[size_t(row - 1)] = txtFileValue[size_t(DoctorAmountBox(row))]->text();",
     "the letter's values read it by the rule (LetterAmountNumber)"},
    {"deductions/SalaryDeductionLines.cpp", "const QString amountBefore = Text(Row, colAmount);", kKeptToPutBack},
    {"deductions/SalaryDeductionWindow.cpp", "const QString amountCell = m_lines.Text(r, colAmount);",
     "read by the rule (ExactCellValue, FigureArgument) before the statement takes it"},
    {"deductions/frmPayrollDeduction.cpp", "cell(ColGranted), cell(ColPayment),",
     "the schedule row whose save statement takes the figures the rule read (TypedMoney, FigureArgument)"},
    {"payments/frmAllocationPayment.cpp", "m_amounts.Amount = txtAmount[3]->text();", kToTheBillFigures},
    {"payments/frmAllocationPayment.cpp", "m_amounts.Discount = txtAmount[1]->text();", kToTheBillFigures},
    {"payments/frmAllocationPayment.cpp", "m_amounts.Tax = txtAmount[2]->text();", kToTheBillFigures},
    {"payments/frmAllocationPayment.cpp", "m_amounts.Net = txtAmount[0]->text();", kToTheBillFigures},
    {"payments/frmAllocationPayment.cpp", "m_amounts.Rate = txtPaymentFor->text();", kToTheBillFigures},
    {"payments/frmAllocationPayment.cpp", "m_amounts.TaxPercent = txtTaxPercent->text();", kToTheBillFigures},
    {"payments/frmAllocationPayment.cpp", "if (txtAmount[0]->text() == net) return;", "only whether the box already shows the figure"},
    {"payments/frmAllocationPayment.cpp", "ui().MsgBox(\"The hospital-bill Amount \" + txtAmount[3]->text() +",
     "shown in a sentence as the clerk typed it"},
    {"payments/frmAllocationPayment.cpp", "const QString net = txtAmount[0]->text();", kToTheAllocationLines},
    {"payments/frmAllocationPayment.cpp", "const QString discount = txtAmount[1]->text();", kToTheAllocationLines},
    {"payments/frmAllocationPayment.cpp", "const QString tax = txtAmount[2]->text();", kToTheAllocationLines},
    {"payments/frmAllocationPayment.cpp", "const QString amount = grdRevenueEntry->GetText(row, ColAmount);",
     "read by the rule (HospitalBillAmounts::ValueOf) at once"},
    {"payments/frmAllocationPaymentFees.cpp", "const QString amount = g->GetText(row, ColAmount);", kToTheAllocationLines},
    {"payments/frmAllocationPaymentFees.cpp", "const QString taxCell = g->GetText(row, ColTax);", kToTheAllocationLines},
    {"payments/frmAllocationPaymentFees.cpp", "const QString discount = g->GetText(row, ColDiscount);", kToTheAllocationLines},
    {"payments/frmRefundVoucher.cpp", "txtPayment->setText(txtAmount->text());",
     "shown in the payment box as it stands, for that box's rule to judge"},
    {"payments/frmRefundVoucher.cpp", "m_rememberedPayment = txtPayment->text();", kKeptToPutBack},
    {"payments/frmRefundVoucher.cpp", "m_rememberedTax = txtWithHoldingTax->text();", kKeptToPutBack},
    {"payments/frmUpdateLumpsum.cpp", "const QString amount = vb::Trim(txtAmount->text());",
     "judged whole by the rule (IsTypedNumber, TypedFigure, NumberBoxAccepts) before the statement takes AmountArgument"},
    {"reports/frmReportPeriod.cpp", "choices.amountText = txtAmount->text();", "the report's choices read it by the rule (TypedFigure)"},
    {"transactions/ChargeLineGrid.cpp", "const QString before = Text(Row, colAmount);", kKeptToPutBack},
    {"transactions/ChargeLineGrid.cpp", "m_textBefore = Text(Row, colQuantity);", kKeptToPutBack},
    {"transactions/frmSpecialProcedures.cpp", "lblQuantity->setText(cell(colQuantity));",
     "a quantity the server gave, shown in a label; no clerk types it"},
    {"transactions/frmTransactionEntry.cpp", "const QString amountCell = m_lines.Text(r, colAmount);",
     "read by the rule (ExactCellValue, FigureArgument) before the statement takes it"},
    {"transactions/frmTransferAccount.cpp", "s.hospital = txtHospital[i]->text();",
     "the partition's slots read it by the rule (CentavoAmount, UnitsOfText)"},
};

// The readers that take a figure's text whole, as the rule reads it, and the window-local
// helpers built on them alone.
const QStringList kRuleReaders = {
    "TypedNumberText", "TypedMoney", "TypedFigure", "FigureArgument", "NumberRefusal", "UnitsOfText", "CellValue",
    "ExactCellValue", "IsTypedNumber", "ToCurrency", "CentavoAmount", "GrantedValue", "PaymentCount", "AmortizationText",
    "ValueOf", "LeftAmountText", "IsHalfTyped", "FormatAmountText", "cellMoney", "PercentFraction", "RentalCentavos",
    "productUnits", "enteredText", "settledText", "given", "amount", "StatementAmount", "blank"};

// The name of the call whose arguments hold the position `at` (transparent trims skipped), or
// empty when none does.
QString enclosingCall(const QString& code, qsizetype at) {
    int depth = 0;
    for (qsizetype i = at - 1; i >= 0; --i) {
        if (code[i] == u')') ++depth;
        if (code[i] != u'(') continue;
        if (depth-- > 0) continue;
        depth = 0;
        qsizetype start = i;
        while (start > 0 && (code[start - 1].isLetterOrNumber() || code[start - 1] == u'_' || code[start - 1] == u':')) --start;
        QString name = code.mid(start, i - start);
        name = name.mid(name.lastIndexOf(u':') + 1);
        if (name == QLatin1String("Trim")) {
            // vb::Trim(text).isEmpty() tests only for a blank; any other trim hands the text on.
            qsizetype close = i;
            for (int d = 0; close < code.size(); ++close) {
                if (code[close] == u'(') ++d;
                if (code[close] == u')' && --d == 0) break;
            }
            if (code.mid(close + 1).trimmed().startsWith(QLatin1String(".isEmpty()"))) return QStringLiteral("blank");
            continue;
        }
        return name;
    }
    return {};
}

TEST(FigureReaders, NoFigureBoxOrCellIsPassedOnAsItsText) {
    const QString root = SourceRoot();
    ASSERT_FALSE(root.isEmpty()) << "the program's sources were not found";
    struct Source {
        QString relative;
        QStringList lines;
    };
    std::vector<Source> sources;
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative.startsWith(QLatin1String("platform/"))) continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        QStringList lines;
        QTextStream in(&file);
        while (!in.atEnd()) lines << codeOf(in.readLine());
        sources.push_back({relative, lines});
    }
    // The columns of figures, wherever their grid is set up; the charge lines' grid gives its
    // figure columns their rule by their places.
    QStringList columns{"colQuantity", "colPrice", "colAmount"};
    static const QRegularExpression ruled(QStringLiteral(R"(SetColumnRule\((\w+)\s*,)"));
    static const QRegularExpression marked(QStringLiteral(R"(SetColumnFigure\(.*)"));
    static const QRegularExpression compared(QStringLiteral(R"(==\s*(\w+))"));
    static const QRegularExpression listed(QStringLiteral(R"(for \(int c : \{([^}]*)\}\) \w+->SetColumnRule)"));
    for (const Source& source : sources) {
        for (const QString& code : source.lines) {
            for (auto it = ruled.globalMatch(code); it.hasNext();) columns << it.next().captured(1);
            if (const auto m = marked.match(code); m.hasMatch())
                for (auto it = compared.globalMatch(m.captured(0)); it.hasNext();) columns << it.next().captured(1);
            if (const auto m = listed.match(code); m.hasMatch())
                for (const QString& name : m.captured(1).split(u',')) columns << name.trimmed();
        }
    }
    columns.removeAll(QStringLiteral("c"));
    columns.removeAll(QStringLiteral("col"));
    columns.removeDuplicates();
    for (const char* expected : {"ColGranted", "ColPayment", "colQuantity"}) EXPECT_TRUE(columns.contains(expected)) << expected;
    const QRegularExpression cellRead(
        QStringLiteral(R"(\b(?:Text|GetText|cell)\([^()]*?\b(?:%1)\))").arg(columns.join(u'|')));
    static const QRegularExpression boxMade(QStringLiteral(R"(Make(?:Number|Amount)Box\((\w+))"));

    std::vector<int> used(std::size(kPassedOn), 0);
    QStringList offending;
    for (const Source& source : sources) {
        QStringList boxes;
        for (const QString& code : source.lines)
            for (auto it = boxMade.globalMatch(code); it.hasNext();) boxes << it.next().captured(1);
        for (const char* notABox : {"box", "f", "QLineEdit"}) boxes.removeAll(QString::fromLatin1(notABox));
        boxes.removeDuplicates();
        std::vector<QRegularExpression> reads{cellRead};
        if (!boxes.isEmpty()) reads.emplace_back(QStringLiteral(R"(\b(?:%1)(?:\[[^\]]*\])?->text\(\))").arg(boxes.join(u'|')));
        for (qsizetype n = 0; n < source.lines.size(); ++n) {
            const QString& code = source.lines[n];
            for (const QRegularExpression& read : reads) {
                for (auto it = read.globalMatch(code); it.hasNext();) {
                    const auto m = it.next();
                    if (kRuleReaders.contains(enclosingCall(code, m.capturedStart()))) continue;
                    bool allowed = false;
                    for (size_t i = 0; i < std::size(kPassedOn) && !allowed; ++i) {
                        if (source.relative != QLatin1String(kPassedOn[i].file) || !code.contains(QString::fromUtf8(kPassedOn[i].fragment)))
                            continue;
                        ++used[i];
                        allowed = true;
                    }
                    if (!allowed)
                        offending << QStringLiteral("src/%1:%2: %3").arg(source.relative).arg(n + 1).arg(code.trimmed());
                }
            }
        }
    }
    EXPECT_TRUE(offending.isEmpty()) << "a figure box's or cell's text passed on as text; hand on the figure the rule read "
                                        "(FigureArgument, TypedMoney, TypedFigure) or, where no figure is read, give the line "
                                        "and its reason in the list:\n"
                                     << offending.join(u'\n').toStdString();
    for (size_t i = 0; i < std::size(kPassedOn); ++i)
        EXPECT_GT(used[i], 0) << "no longer used: src/" << kPassedOn[i].file << " " << kPassedOn[i].fragment;
}

}  // namespace
}  // namespace ar::test
