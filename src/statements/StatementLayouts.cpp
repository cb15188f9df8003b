#include "shell/ModAmounts.h"
#include "StatementLayouts.h"

#include "platform/vb/Vb.h"

#include <Qt>

namespace ar {

using K = StatementLayoutKind;
using G = StatementGroup;

// clang-format off
const std::array<StatementLayout, kStatementLayoutCount> kStatementLayouts = {{
    {0,  "Sorted by Date                           F&1", G::Confinement, K::Detail, false, "\\SOADetailed.rpt", "\\OPD_SOADetailed.rpt", 35, true, false},
    {1,  "&Executive Plan                          F11", G::Complete, K::ExecutivePlan, true, "", "", 0, false, false},
    {2,  "Sorted by Department               F&2", G::Confinement, K::Detail, false, "\\SOA_ConfinementDepartmental.rpt", "\\OPD_SOA_ConfinementDepartmental.rpt", 35, false, false},
    {3,  "Sorted by Encoder                     F&3", G::Confinement, K::Detail, false, "\\SOA_ConfinementByUser.rpt", "\\OPD_SOA_ConfinementByUser.rpt", 35, false, false},
    {4,  "Summary                                   F&4", G::Confinement, K::Summary, false, "", "", 0, false, false},
    {5,  "Summary                                   F&9", G::Complete, K::Summary, true, "", "", 0, false, false},
    {6,  "With Running Balance                F&6", G::Complete, K::Detail, true, "\\SOACompleteDetailed.rpt", "\\OPD_SOACompleteDetailed.rpt", 36, true, false},
    {7,  "Executive Plan                          F&5", G::Confinement, K::ExecutivePlan, false, "", "", 0, false, false},
    {8,  "Sorted by Encoder                     F&8", G::Complete, K::Detail, true, "\\SOA_CompleteByUser.rpt", "", 36, false, true},
    {9,  "Sorted by Department               F&7", G::Complete, K::Detail, true, "\\SOA_CompleteDepartmental.rpt", "\\OPD_SOA_CompleteDepartmental.rpt", 36, false, true},
    {10, "&Multiple Company Summary      F12", G::Complete, K::MultipleCompanySummary, true, "\\SOACompleteSummarized_Multiple.rpt", "", 0, false, false},
    {11, "Sorted by &Date                         F10", G::Complete, K::Detail, true, "\\SOACompleteByDate.rpt", "\\OPD_SOACompleteByDate.rpt", 36, false, true},
    {12, "Sorted by &Chargeslip", G::Complete, K::Detail, true, "\\SOA_CompleteChargeslip.rpt", "\\OPD_SOA_CompleteChargeslip.rpt", 36, false, false},
    {13, "Sorted by &Chargeslip                ", G::Confinement, K::Detail, false, "\\SOA_ConfinementChargeslip.rpt", "\\OPD_SOA_ConfinementChargeslip.rpt", 35, false, false},
    {14, "Multiple Company (by Departmental)", G::Complete, K::MultipleCompanyDepartmental, true, "\\SOA_CompleteDepartmental_MultipleNew.rpt", "", 0, false, false},
    {15, "Multiple Company Summary (Tabular)", G::Complete, K::MultipleCompanyTabular, true, "\\SOA_Summarized_Columns_Multiple.rpt", "", 0, false, false},
    {16, "PHIC Summary ", G::Complete, K::PHICSummary, true, "\\SOA_Summarized_Columns_PHIC.rpt", "", 0, false, false},
    {17, "HMO - Detailed", G::Complete, K::HMODetailed, true, "\\SOA_Detailed_HMO_TEMP.rpt", "", 0, false, false},
    {18, "PHIC Package", G::Complete, K::PHICPackage, true, "", "", 0, false, false},
}};

const std::array<StatementKey, 24> kStatementKeys = {{
    {Qt::Key_F1, false, 0, nullptr, nullptr},
    {Qt::Key_F2, false, 2, nullptr, nullptr},
    {Qt::Key_F3, false, 3, nullptr, nullptr},
    {Qt::Key_F4, false, 4, nullptr, nullptr},
    {Qt::Key_F5, false, 7, nullptr, nullptr},
    {Qt::Key_F6, false, 6, nullptr, nullptr},
    {Qt::Key_F7, false, 9, nullptr, nullptr},
    {Qt::Key_F8, false, 8, nullptr, nullptr},
    {Qt::Key_F9, false, 5, nullptr, nullptr},
    {Qt::Key_F10, false, 11, nullptr, nullptr},
    {Qt::Key_F11, false, 1, nullptr, nullptr},
    {Qt::Key_F12, false, 10, nullptr, nullptr},
    {Qt::Key_F1, true, 0, "mnuConfinementSortedbyDate", "Sorted by Date"},
    {Qt::Key_F2, true, 2, "mnuConfinementByDepartment", "Sorted by Department"},
    {Qt::Key_F3, true, 3, "mnuConfinementByEncoder", "Sorted by Encoder"},
    {Qt::Key_F4, true, 4, "mnuConfinementSummary", "Summary"},
    {Qt::Key_F5, true, 7, "mnuConfinementExecutive", "Executive Plan"},
    {Qt::Key_F6, true, 6, "mnuCompleteRunningBalance", "With Running Balance"},
    {Qt::Key_F7, true, 9, "mnuCompleteByDepartment", "Sorted by Department"},
    {Qt::Key_F8, true, 8, "mnuCompleteByEncoder", "Sorted by Encoder"},
    {Qt::Key_F9, true, 5, "mnuCompleteSummary", "Summary"},
    {Qt::Key_F11, true, 1, "mnuCompleteExecutive", "Executive Plan"},
    {Qt::Key_F12, true, 10, "mnuCompleteMultiple", "Multiple Company Summary"},
    {Qt::Key_D, true, 11, "mnuCompletebyDate", "Complete By Date"},
}};
// clang-format on

QString StatementReportFile(const StatementLayout& layout, const QString& reportFolder, const QString& admissionNumber) {
    const bool visit = !vb::IsNumeric(QVariant(admissionNumber));
    const char* name = visit && *layout.visitReportFile ? layout.visitReportFile : layout.reportFile;
    return reportFolder + QString::fromLatin1(name);
}

int StatementKeyOption(int key, bool control) {
    for (const StatementKey& k : kStatementKeys)
        if (k.key == key && k.control == control) return k.option;
    return -1;
}

QVariantList StatementParameterList(const StatementValues& v, bool complete) {
    const bool chosen = !v.accountChoice.isEmpty();
    QVariantList list{
        v.admissionNumber,
        chosen ? QString() : v.payingAccountNum,
        v.hospitalAddress,
        v.patientName,
        v.patientAddress,
        chosen ? v.accountChoice : v.payingAccountName,
        v.hospNum,
        v.admissionDate,
        v.dischargeDate,
        v.room,
        v.roomRate,
        v.admissionTime,
        v.dischargeTime,
        v.userName,
        v.billingDate,
        v.billingTime,
    };
    for (int i = 0; i < 8; ++i) list << v.footers[size_t(i)];
    list << v.tinNo << v.contactNo << QVariant(v.creditLine) << v.footers[8] << v.footers[9] << v.patientAge;
    if (complete) list << v.letterHead;
    for (int i = 10; i < 15; ++i) list << v.footers[size_t(i)];
    return list;
}

QVariantList StatementSubreportList(const StatementValues& values) {
    return {values.admissionNumber, values.payingAccountNum};
}

}  // namespace ar

namespace ar {

namespace {

QVariant zero16() { return QVariant::fromValue<qint16>(0); }

// The paying account number when the account box is empty, else nothing.
QString accountValue(const StatementValues& v) { return v.accountChoice.isEmpty() ? v.payingAccountNum : QString(); }

void appendCompanies(QVariantList& list, const StatementCompanies& c, const StatementShares& s) {
    list << c.primaryName;
    for (const QString& name : c.names) list << name;
    list << QVariant::fromValue(s.primary);
    for (const Currency& share : s.companies) list << QVariant::fromValue(share);
}

// Entries 6 to 12 shared by the columns lists: the hospital number, the stay and the room.
void appendStay(QVariantList& list, const StatementValues& v) {
    list << v.hospNum << v.admissionDate << v.dischargeDate << v.room << v.roomRate << v.admissionTime << v.dischargeTime;
}

}  // namespace

StatementShares CompanyShares(const StatementCompanies& companies, const QString& accountChoice, double hmoCharges,
                              bool hmoCounts, const QString& breakdownAccount) {
    const QString choice = vb::Trim(accountChoice);
    const auto chosen = [](const QString& name, const QString& account) { return vb::Trim(name) == account; };
    StatementShares shares;
    if (hmoCounts && hmoCharges != 0)
        shares.primary = Currency();
    else
        shares.primary = chosen(companies.primaryName, choice.isEmpty() ? vb::Trim(breakdownAccount) : choice)
                             ? Currency()
                             : companies.primaryAmount;
    for (size_t i = 0; i < companies.names.size(); ++i)
        shares.companies[i] = chosen(companies.names[i], choice) ? Currency() : ToCurrency(companies.amounts[i]);
    return shares;
}

QVariantList MultipleCompanySummaryList(const StatementValues& v) {
    const QVariantList base = StatementParameterList(v, false);
    QVariantList list = base.mid(0, 29);
    list[1] = QString();
    list[5] = v.accountChoice;
    list << v.letterHead << v.admissionNumber << base.mid(30, 5);
    return list;
}

QVariantList MultipleCompanyHospitalBillList(const StatementValues& v) { return {v.admissionNumber, QString()}; }

QVariantList MultipleCompanyMedicalFeeList(const StatementValues& v, const StatementCompanies& c, const StatementShares& s) {
    QVariantList list{v.admissionNumber, v.accountChoice};
    appendCompanies(list, c, s);
    return list;
}

QVariantList MultipleCompanyDepartmentalList(const StatementValues& v, const StatementCompanies& c, const StatementShares& s) {
    const QVariantList base = StatementParameterList(v, false);
    QVariantList list = base.mid(0, 30);
    appendCompanies(list, c, s);
    list << v.letterHead << base.mid(30, 5);
    return list;
}

QVariantList MultipleCompanyTabularList(const StatementValues& v, const StatementCompanies& c, const StatementShares& s) {
    QVariantList list{v.admissionNumber, v.hospitalAddress, v.patientName, v.patientAddress, accountValue(v),
                      v.accountChoice.isEmpty() ? v.payingAccountName : v.accountChoice};
    appendStay(list, v);
    list << zero16() << v.preparerName << accountValue(v) << v.patientAge << QStringLiteral("Y") << v.attendingDoctor
         << v.creditLineText << v.admissionRemarks << v.employeeCode << v.tinNo << v.contactNo << QString();
    appendCompanies(list, c, s);
    list << v.letterHead;
    return list;
}

QVariantList PHICSummaryList(const StatementValues& v, const QString& memberAddress, const QString& footerFlag) {
    QVariantList list{v.admissionNumber, v.hospitalAddress, v.patientName, memberAddress, accountValue(v), v.payingAccountName};
    appendStay(list, v);
    list << zero16() << v.userName << accountValue(v) << v.patientAge << QStringLiteral("N") << v.attendingDoctor
         << v.creditLineText << v.admissionRemarks << v.employeeCode << v.tinNo << v.contactNo << QString() << footerFlag;
    return list;
}

QVariantList HMODetailedList(const StatementValues& v, const StatementCompanies& c, const StatementShares& s,
                             const QString& breakdownAccountNum, const QString& breakdownAccountName) {
    QVariantList list{v.admissionNumber, breakdownAccountNum, v.hospitalAddress, v.patientName, v.patientAddress,
                      accountValue(v),   v.payingAccountName, v.hospNum,         v.admissionDate, v.dischargeDate,
                      v.room,            v.admissionTime,     v.dischargeTime,   v.userName,      v.patientAge,
                      v.attendingDoctor, v.tinNo,             v.contactNo,       breakdownAccountName};
    appendCompanies(list, c, s);
    return list;
}

QVariantList SummaryColumnsList(const StatementValues& v, SummaryColumnsForm form, bool complete) {
    const bool executive = form == SummaryColumnsForm::ExecutivePlan;
    const bool partition = form == SummaryColumnsForm::Partition;
    const QString account = executive ? v.payingAccountNum : accountValue(v);
    const QString flag = complete || partition ? QStringLiteral("Y") : QStringLiteral("N");
    QVariantList list{v.admissionNumber, v.hospitalAddress, v.patientName, v.patientAddress, account, v.payingAccountName,
                      v.firstCompany};
    appendStay(list, v);
    list << zero16() << (form == SummaryColumnsForm::Summary ? v.preparerName : v.userName) << account << v.patientAge << flag
         << v.attendingDoctor << QString() << v.admissionRemarks << v.employeeCode << v.tinNo << v.contactNo << QString();
    if (executive) return list << v.letterHead;
    list << QString() << zero16() << v.letterHead << (partition ? v.billingDate : QString()) << QString()
         << (partition ? QString() : v.medicareType) << QString() << v.controlNum << v.discountName;
    return list;
}

QVariantList SecondHMOColumnsList(const StatementValues& v, const QString& hmoAccountNum, const QString& hmoCompany,
                                  bool complete) {
    const QString account = v.accountChoice.isEmpty() ? hmoAccountNum : QString();
    QVariantList list{v.admissionNumber, v.hospitalAddress, v.patientName, v.patientAddress, account, hmoCompany};
    appendStay(list, v);
    list << zero16() << v.userName << account << v.patientAge << (complete ? QStringLiteral("Y") : QStringLiteral("N"))
         << v.attendingDoctor << QString() << v.admissionRemarks << v.employeeCode << v.tinNo << v.contactNo << QString()
         << QString() << zero16() << v.letterHead << QString() << QString() << v.medicareType << QString();
    return list;
}

QVariantList SummaryBlockList(const StatementValues& v) {
    QVariantList list{v.admissionNumber, v.hospitalAddress, v.patientName, v.patientAddress, accountValue(v), v.payingAccountName};
    appendStay(list, v);
    list << zero16() << v.userName << v.patientAge << v.attendingDoctor << QString() << v.admissionRemarks << v.tinNo
         << v.contactNo << QString() << QString() << QStringLiteral("A");
    return list;
}

QVariantList SummaryBlockBillList(const StatementValues& v) {
    return {v.admissionNumber, accountValue(v), QStringLiteral("N"), v.employeeCode};
}

QString SummaryBlockFile(bool hospitalBill, bool profFee) {
    if (hospitalBill && !profFee) return QStringLiteral("\\SOA_Summarized_Block_HB.rpt");
    if (profFee && !hospitalBill) return QStringLiteral("\\SOA_Summarized_Block_PF.rpt");
    return QStringLiteral("\\SOA_Summarized_Block.rpt");
}

QVariantList DepartmentStatementList(const StatementValues& v, const QString& departmentCode, const QString& startDate,
                                     const QString& endDate) {
    return QVariantList{v.admissionNumber, departmentCode, startDate, endDate} + StatementParameterList(v, false).mid(2);
}

QVariantList DepartmentExecutivePlanList(const StatementValues& v) {
    return StatementParameterList(v, false).mid(0, 16) +
           QVariantList{QVariant(v.creditLine), v.tinNo, v.contactNo, QString(), QString()};
}

}  // namespace ar
