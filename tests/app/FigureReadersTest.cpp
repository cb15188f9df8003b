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
const char* const kInterestOrder =
    "only the order of the window's first sentences (no rate, below zero, too high); the rate charged is the box's whole "
    "text, judged by its rule right after";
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
    {"billing/frmInterest.cpp", "vb::Val(txtRate->text())", kInterestOrder},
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

}  // namespace
}  // namespace ar::test
