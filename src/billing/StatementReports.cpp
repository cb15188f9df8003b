/*
 * Turns the choices of the statement window into a plan for one report by looking the report kind
 * up in a constant table. Each row names the step to run first, the layout file, and the functions
 * that build the values and the caption. The step has to be run, and its texts stored in the
 * choice, before the plan is asked for, because the plan copies those texts as they stand.
 */
#include "billing/StatementReports.h"

#include <functional>

namespace ar {

namespace {

using Values = std::function<QVariantList(const StatementChoice&)>;
using Caption = std::function<QString(const StatementChoice&)>;

struct Kind {
    const char* name;  // upper case
    StatementPreStep preStep;
    const char* file;  // empty: the statement layouts
    Values values;
    Caption caption;
    bool closesFirst;
};

// The values go to the report by position, so their order must match the layout. "I", "O" and "A"
// share this list; the ninth value, the report type, tells them apart. The tenth is 0 in the RVW
// format.
QVariantList statementValues(const StatementChoice& c) {
    return {c.account, c.hospitalAddress, c.begin, c.end, c.certifier, c.certifierTitle, c.company, c.address, c.reportType,
            c.rvwFormat ? QVariant(0) : QVariant(c.hospitalName)};
}

QVariantList agingInvoiceValues(const StatementChoice& c, const char* type) {
    return {c.begin, c.end, c.account, QString::fromLatin1(type), c.hospitalAddress, c.company, c.address,
            c.employeeName.toUpper(), c.headName, c.certifier, c.officer};
}

QVariantList periodAccount(const StatementChoice& c) { return {c.begin, c.end, c.account, c.hospitalAddress}; }
QVariantList periodUser(const StatementChoice& c) { return {c.begin, c.end, c.user}; }
QString asSet(const StatementChoice& c) { return c.reportType; }
QString agingInvoiceCaption(const StatementChoice& c) { return "Aging by Company With Invoice Number " + c.company; }

const Kind kKinds[] = {
    {"I", StatementPreStep::AccountLookUp, "", statementValues, [](const StatementChoice&) { return QString(); }, false},
    {"O", StatementPreStep::AccountLookUp, "", statementValues, [](const StatementChoice&) { return QString(); }, false},
    {"A", StatementPreStep::AccountLookUp, "", statementValues, [](const StatementChoice&) { return QString(); }, false},
    {"C", StatementPreStep::AgingRecompute, "Aging.rpt",
     [](const StatementChoice& c) {
         return QVariantList{c.begin, c.end, c.hospitalAddress, c.company, c.address, c.employeeName.toUpper(), c.collectionHead, c.certifier};
     },
     [](const StatementChoice& c) { return "Aging by Company" + c.company; }, false},
    {"D", StatementPreStep::HeadInfo, "Aging_Invoice.rpt", [](const StatementChoice& c) { return agingInvoiceValues(c, "1"); },
     agingInvoiceCaption, false},
    {"E", StatementPreStep::HeadInfo, "Aging_Invoice.rpt", [](const StatementChoice& c) { return agingInvoiceValues(c, "3"); },
     agingInvoiceCaption, false},
    {"F", StatementPreStep::None, "AgingDetailedVer2.rpt", periodAccount,
     [](const StatementChoice&) { return QStringLiteral("Aging Detailed (Reports Format)"); }, false},
    {"G", StatementPreStep::None, "AgingSummaryVer2.rpt", periodAccount,
     [](const StatementChoice&) { return QStringLiteral("Aging Summarized (Reports Format)"); }, false},
    {"ENDORSEMENT", StatementPreStep::None, "EndorsementSummary.rpt", periodUser, asSet, true},
    {"ENDORSEMENT IN PATIENT", StatementPreStep::None, "EndorsementSummaryInPatient.rpt", periodUser, asSet, true},
    {"ENDORSEMENT OUT PATIENT", StatementPreStep::None, "EndorsementSummaryOutPatient.rpt", periodUser, asSet, true},
    {"ENDORSEMENT DETAILED", StatementPreStep::None, "TransmittalDetails.rpt",
     [](const StatementChoice& c) { return QVariantList{c.begin, c.end, c.user, c.hospitalName, c.hospitalAddress}; }, asSet, true},
};

// Compares whole names, so "endorsement in patient" finds its own row and not the shorter
// "ENDORSEMENT" above it. The pointer leads into the static table and needs no freeing; null means
// an unknown kind.
const Kind* kindOf(const QString& reportType) {
    const QString upper = reportType.toUpper();
    for (const Kind& k : kKinds)
        if (upper == QLatin1String(k.name)) return &k;
    return nullptr;
}

}  // namespace

// None comes back both for a kind without a step and for an unknown kind; only the plan's known
// flag tells the two apart.
StatementPreStep StatementPreStepOf(const QString& reportType) {
    const Kind* kind = kindOf(reportType);
    return kind ? kind->preStep : StatementPreStep::None;
}

// The RVW format is tested first and ignores cut-off and Talbin. The details flag counts only
// together with both of these: Talbin with details but no cut-off gives TalbinFoundation.rpt.
QString StatementLayoutFile(const StatementChoice& c) {
    if (c.rvwFormat) return c.sdSummary ? QStringLiteral("StatementOfAccountII.rpt") : QStringLiteral("StatementOfAccount.rpt");
    if (c.cutOff) {
        if (c.talbin && c.talbinDetails) return QStringLiteral("TalbinFoundation_withCutOff_Details.rpt");
        return c.talbin ? QStringLiteral("TalbinFoundation_withCutOff.rpt") : QStringLiteral("OverAllStatementOfAccount_CutOff.rpt");
    }
    return c.talbin ? QStringLiteral("TalbinFoundation.rpt") : QStringLiteral("OverAllStatementOfAccount.rpt");
}

StatementPlan PlanStatement(const StatementChoice& c) {
    StatementPlan plan;
    const Kind* kind = kindOf(c.reportType);
    // An unknown kind leaves the plan at its defaults, with no file and no values, so known has to
    // be read first.
    if (!kind) return plan;
    plan.known = true;
    plan.file = *kind->file ? QString::fromLatin1(kind->file) : StatementLayoutFile(c);
    plan.values = kind->values(c);
    plan.caption = kind->caption(c);
    plan.closesFirst = kind->closesFirst;
    // Tests the table's name rather than the caller's text, so "g" gets its subreport too.
    if (QLatin1String(kind->name) == QLatin1String("G")) {
        plan.subreport = QStringLiteral("Classification");
        plan.subreportValues = plan.values;
    }
    return plan;
}

}  // namespace ar
