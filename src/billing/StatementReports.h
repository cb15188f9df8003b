#pragma once
// What the company statement window prints for each report kind: the step run before the
// report opens, the report file, its values in order, the viewer's caption, a subreport's
// values and whether the window closes before the preview. One table of kinds decides it;
// the window only gathers the choices and runs the plan.
#include <QString>
#include <QVariantList>

namespace ar {

// The step before the report opens.
enum class StatementPreStep {
    None,
    AccountLookUp,   // the account's name, address and officer
    AgingRecompute,  // the signatory, the aging work table of the account, the look-up
    HeadInfo,        // the signatory, then the look-up
};

// The window's choices, the looked-up texts and the program's values at the press of OK.
struct StatementChoice {
    QString reportType;  // as the caller set it
    QString site;        // gClientName
    bool rvwFormat = false;
    bool sdSummary = false;
    bool cutOff = false;
    bool talbin = false;
    bool talbinDetails = false;
    QString account;     // the trimmed code, empty for "All"
    QString begin;       // mm/dd/yyyy
    QString end;
    QString user;        // empty for "All"
    QString certifier;   // the certifier's name
    QString certifierTitle;
    QString company;     // from the account look-up, upper case
    QString address;
    QString officer;
    QString hospitalName;     // gCompany
    QString hospitalAddress;  // gAddress1
    QString employeeName;     // the signed-in user's name
    QString collectionHead;   // gCollectionHead
    QString headName;         // gHeadName
};

struct StatementPlan {
    bool known = false;  // a kind the window prints
    QString file;        // the report file's name, without folder
    QVariantList values;
    QString caption;
    QString subreport;   // a subreport given the values in subreportValues
    QVariantList subreportValues;
    bool closesFirst = false;  // the window closes before the preview
};

// The step a kind (any case) runs before its report.
StatementPreStep StatementPreStepOf(const QString& reportType);
// The layout of the statement kinds "I", "O" and "A".
QString StatementLayoutFile(const StatementChoice& choice);
// The plan of the choice's kind; `known` false for a kind the window does not print.
StatementPlan PlanStatement(const StatementChoice& choice);

}  // namespace ar
