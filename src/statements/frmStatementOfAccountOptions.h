#pragma once
// The statement of account of one admission or out-patient visit: the nineteen layouts as
// option buttons, Print / Cancel / View, fifteen editable footer lines, the RUV computation
// lines and, for an admission paid by several accounts, the account the statement is for.
//
// The patient's ledger opens it modally for the account in view (with its companies and
// amounts); the main window's "Statement of Account" opens it beside the other windows for
// the patient selected in the search window. Every opening starts from empty values and
// loads the admission afresh.
#include "StatementLayouts.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include <array>
#include <functional>
#include <map>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ar {

// What the breakdown windows receive, and how the statement window reaches them: they
// belong to a folder built after this one, which registers them here.
struct BreakdownRequest {
    QString AdmissionNumber;
    QString HospNumber;
    QString AccountNum;
    QString AccountName;
};
struct BreakdownWindows {
    // The partition breakdown; answers its PrintSOA.
    std::function<bool(const BreakdownRequest&)> partition;
    // The partition breakdown of site YQRT.
    std::function<void(const BreakdownRequest&)> partitionVer2;
    // The per-item breakdown; answers its PrintSOA.
    std::function<bool(const BreakdownRequest&)> perItem;
};
void RegisterBreakdownWindows(BreakdownWindows windows);
const BreakdownWindows& RegisteredBreakdownWindows();

// The least width of a footer line: a line of thirty characters as clerks write them, whole.
int ReadableFooterWidth(const QLineEdit* line);

class frmStatementOfAccountOptions : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOptionCount = kStatementLayoutCount;
    static constexpr int kFooterCount = 15;
    static constexpr int kFooterLength = 255;   // the stored line's size

    static frmStatementOfAccountOptions& instance();
    static frmStatementOfAccountOptions* existing();

    // Public members, in their order.
    void HospNum(const QString& value) { m_hospNum = value; }
    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }
    QString AccountNum() const { return m_accountNum; }
    void AccountNum(const QString& value) { m_accountNum = value; }
    void PrimaryCompany(const QString& value) { m_primaryCompany = value; }
    void Company1(const QString& value) { m_companies[0] = value; }
    void Company2(const QString& value) { m_companies[1] = value; }
    void Company3(const QString& value) { m_companies[2] = value; }
    void Company4(const QString& value) { m_companies[3] = value; }
    void Company5(const QString& value) { m_companies[4] = value; }
    void PrimaryAmount(const Currency& value) { m_primaryAmount = value; }
    // Kept as the exact amount's text (no grouping), so that the share read back from it is the figure given.
    void Amount1(const Currency& value) { m_amounts[0] = value.toString(); }
    void Amount2(const Currency& value) { m_amounts[1] = value.toString(); }
    void Amount3(const Currency& value) { m_amounts[2] = value.toString(); }
    void Amount4(const Currency& value) { m_amounts[3] = value.toString(); }
    void Amount5(const Currency& value) { m_amounts[4] = value.toString(); }
    void Account1(const QString& value) { m_accounts[0] = value; }
    void Account2(const QString& value) { m_accounts[1] = value; }
    void Account3(const QString& value) { m_accounts[2] = value; }
    void Account4(const QString& value) { m_accounts[3] = value; }
    void Account5(const QString& value) { m_accounts[4] = value; }
    void PrimaryAccount(const QString& value) { m_primaryAccount = value; }
    // Clears the RUV grid and lays it out: a heading row and 19 empty lines.
    void Init_MSH();
    QString StartDate() const { return m_startDate; }
    void StartDate(const QString& value) { m_startDate = value; }
    QString EndDate() const { return m_endDate; }
    void EndDate(const QString& value) { m_endDate = value; }
    // Locks the filled footer lines 1 to 10 unless the user's rights row of this program
    // grants UpdateFooter (a missing or unreadable row grants nothing); lines 11 to 15 and
    // empty lines stay open. Reads the row of module "3" whatever `module` says.
    QVariant ToggleLedgerUserSettings(const QString& userCode, const QString& module);

    // What the openers read back and the statement formats read.
    QString HospNum() const { return m_hospNum; }
    QString AdmissionNumber() const { return m_admissionNumber; }
    QString PrimaryCompany() const { return m_primaryCompany; }
    QString Company(int i) const { return m_companies[size_t(i)]; }  // 0 to 4: Company1 to Company5
    Currency PrimaryAmount() const { return m_primaryAmount; }
    QString Amount(int i) const { return m_amounts[size_t(i)]; }     // 0 to 4: Amount1 to Amount5
    QString Account(int i) const { return m_accounts[size_t(i)]; }
    QString PrimaryAccount() const { return m_primaryAccount; }

    // Opening: loads the admission or visit and shows the window modally (over the ledger,
    // which waits for it), or as a child window of the main window (again when it is shown
    // already: it reloads). A load that fails is shown and the window stays closed. The
    // window is not made a child of the ledger, so that neither window takes the other's keys.
    void ShowModal();
    void ShowChild();
    // Whether "&Next Patient" closed the window at its last showing.
    bool NextPatientChosen() const { return m_nextPatient; }

    // The window values of the admission or visit (loaded at each opening).
    struct WindowValues {
        QString payingAccountNum;
        QString payingAccountName;
        QString admissionDate, dischargeDate, billingDate;  // "mm/dd/yyyy"
        QString admissionTime, dischargeTime, billingTime;  // "Hh:Nn AM/PM"
        QString room;
        QString roomRate;
        double creditLine = 0;
        QString attendingDoctor;
        QString patientName;
        QString patientAddress;
    };
    const WindowValues& Values() const { return m_values; }

    // Worked out on every press of the print command and by "Departmental"; the summarized
    // formats print them.
    QString PatientAge = QStringLiteral("0");
    QString ControlNum;
    QString AdmissionRemarks;
    QString PreparerName;
    QString CreditLineText;  // the admission's credit line as the second patient row gives it

    // The print command: 0 Print, 1 Cancel, 2 View.
    void cmdOptions_Click(int index);
    // The chosen layout: the first selected option, 0 when none is.
    int ChosenLayout() const;
    // Reads the age and, at site YQRT, the control number of the admission or visit.
    void ReadPatientAge();

    // The preparer printed at site ZEPT; empty when the admission has no row.
    QString GetPreparerName(const QString& admissionNumber);
    // The admission's package name; empty when there is none.
    QString GetPackageName(const QString& admissionNumber);
    // Takes "number - name" of the account box as the account of the statement.
    void SplitAccountChoice();
    // The account a breakdown window's user chose: it becomes the account list's text while
    // the account frame is shown; otherwise nothing changes.
    static void TakeBreakdownAccount(const QString& accountName);

    // The summarized formats. The first four open their report for the print command to
    // show; the partition summary and the second HMO's statement preview their own.
    // afterBreakdown: printed after a breakdown window, so with the bill's paying accounts.
    void PrintSummaryColumns(bool Complete, bool afterBreakdown = false);
    void PrintSummaryBlock(bool Complete);
    void PrintExecutivePlanColumns(bool Complete);
    void PrintExecutivePlanBlock(bool Complete);
    void PrintPartitionSummary();
    void PrintSecondHMOColumns(bool Complete);

    // The statements by department of the "SOA By Dept" popup.
    void mnuSOAByDeptSpecific_Click();
    void mnuORDate_Click();
    void mnuSOAByDeptPackage_Click();
    void mnuSOAByDeptAll_Click();
    // The report date dialog, which belongs to a folder built after this one: it asks for a
    // period, writes it into StartDate and EndDate and answers true, or answers false when
    // the user cancels.
    using PeriodDialog = std::function<bool()>;
    static void RegisterPeriodDialog(PeriodDialog dialog);

    // Controls, under their names.
    std::array<QRadioButton*, kOptionCount> optOptions{};
    // The options of both frames are one choice: the statement has one layout.
    QButtonGroup* optOptionsGroup = nullptr;
    std::array<QPushButton*, 3> cmdOptions{};
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdSpecificDept = nullptr;
    std::array<QCheckBox*, 2> chkSOA{};
    QGroupBox* Frame2 = nullptr;
    QComboBox* cboAccount = nullptr;
    std::array<QLineEdit*, kFooterCount> txtFooter{};
    std::array<QLabel*, kFooterCount> lblUser{};
    QTableWidget* mshRUV = nullptr;
    QLineEdit* txtRUV = nullptr;
    QLabel* Label3 = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* mnuFormat = nullptr;
    QAction* mnuFormat1 = nullptr;
    QAction* mnuFormat2 = nullptr;
    QAction* mnuFormat3 = nullptr;
    QMenu* mnuHMO = nullptr;
    QAction* mnuItemized = nullptr;
    QAction* mnuDepartmental = nullptr;
    QMenu* mnuSOAOptionS = nullptr;
    QMenu* mnuSOAOptionScreen = nullptr;
    QAction* mnuSOASortedbyDateScreen = nullptr;
    QMenu* mnuSOAByDept = nullptr;
    QAction* mnuSOAByDeptSpecific = nullptr;
    QAction* mnuORDate = nullptr;
    QAction* mnuSOAByDeptPackage = nullptr;
    QAction* mnuSOAByDeptAll = nullptr;
    // The footer lines' tags (the text as loaded) and the user labels' tags (user codes).
    std::array<QString, kFooterCount> footerTags;
    std::array<QString, kFooterCount> userTags;

    void mshRUV_Click(int row);
    void mnuDepartmental_Click();
    void mnuItemized_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmStatementOfAccountOptions();
    void buildWindow();
    void buildMenus();
    void connectControls();

    void LoadForm();
    bool LoadForOpening();
    void ClearOpening();
    void LoadAdmissionValues();
    void LoadPatientMaster();
    void LoadFooterLines();
    void LoadRUVComputation();
    void FillAccountBox();
    void ShowConsolidation();
    // The window's function keys and shortcuts; true when the key was one of them.
    bool windowKey(QKeyEvent* key);
    // A function key or shortcut: selects the option, disabled or not, and prints it at once.
    void keyOption(int option);
    void optOptions_Click(int index);
    void cmdSelect_Click();
    // Runs a command: a failure is shown and the pointer put back.
    void guarded(const std::function<void()>& command);

    // The print command's steps.
    void PrintOrView(bool printDirectly);
    void ReadPatientData();
    void SaveFooterLines();
    QString LetterHead(const StatementLayout& layout);
    // "Are you using paper with letter head?" at site RVW; "N" elsewhere.
    QString AskLetterHead();
    void ProduceDetailLayout(const StatementLayout& layout, const QString& letterHead);
    StatementValues statementValues(const QString& letterHead) const;
    StatementCompanies companies() const;

    // The layouts with lists of their own.
    void ProduceLayout(const StatementLayout& layout, const QString& letterHead, bool printDirectly);
    void ProduceMultipleCompanySummary(const QString& letterHead);
    void ProduceMultipleCompanyDepartmental(const QString& letterHead);
    void ProduceMultipleCompanyTabular(const QString& letterHead);
    void ProducePHICSummary();
    void ProduceHMODetailed(bool printDirectly);
    // The detailed HMO statement of the account the per-item breakdown left chosen.
    void PrintHMODetailed(bool printDirectly);
    double HMOChargesTotal();
    // The load statement of the summarized formats: procedure, admission, "", flag, user.
    void LoadSummary(const QString& procedure, bool complete, bool executivePlan = false);
    QString SiteLookup(const QString& site, const QString& procedure, const char* field);
    void SummaryColumns(SummaryColumnsForm form, bool complete, bool afterBreakdown = false);
    void SummaryBlock(const QString& file);

    // The statements by department.
    QString DepartmentAge();
    void DepartmentStatement(bool chooseDepartment);
    void PreviewDepartmentReport(const QString& file, const QVariantList& values, const QString& caption, bool groupTree);
    BreakdownRequest breakdownRequest() const;

    QString m_hospNum;
    QString m_admissionNumber;
    QString m_accountNum;
    QString m_primaryCompany;
    std::array<QString, 5> m_companies;
    Currency m_primaryAmount;
    std::array<QString, 5> m_amounts;
    std::array<QString, 5> m_accounts;
    QString m_primaryAccount;
    QString m_startDate;
    QString m_endDate;
    WindowValues m_values;
    bool m_nextPatient = false;
};

}  // namespace ar
