#pragma once
// The company statement windows. "Statement of Accounts" prints, for the report kind its
// caller chooses, the overall statement of a paying account (in-patients, out-patients or
// all, in the site's layout), the aging by company and the transmittal (endorsement)
// reports. Its reduced twin prints the statement in one client company's own layout.
// Both take an account ("All" or "Specific"), a certifying section head and a period, and
// stay open after a print, except that an endorsement report closes the window first.
#include "billing/StatementReports.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace ar {

class FocusLeaveChecks;

// What the two statement windows share: the account and certifier boxes in "Report
// Options", the period in its frame, the title lines, the prompt and the two buttons.
class StatementWindowBase : public QDialog {
    Q_OBJECT

public:
    const QString& CertifierTitle() const { return m_certifierTitle; }
    bool txtAccount_Validate();
    bool txtCollector_Validate();
    void optOption_Click(int index);

    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 2> optOption{};
    std::array<QLineEdit*, 2> txtAccount{};
    QPushButton* cmdFind = nullptr;
    std::array<QLineEdit*, 2> txtCollector{};
    QPushButton* cmdBuild = nullptr;
    QGroupBox* Frame1 = nullptr;
    QDateEdit* dtpBeginningDate = nullptr;
    QDateEdit* dtpEndingDate = nullptr;
    std::array<QPushButton*, 2> optOptions{};
    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLabel* lblPrompt = nullptr;

protected:
    StatementWindowBase(const QString& name, const QString& title, const QString& periodCaption);
    // Every opening starts from the design state: "Specific", empty boxes, the sign-in date.
    virtual void LoadDefaults();
    virtual void Print() = 0;
    // Runs a print step; a failure restores the pointer and is shown.
    void guarded(const std::function<void()>& step);
    // The statement choice common to both windows, the account look-up run.
    StatementChoice baseChoice() const;
    QString accountValue() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QVBoxLayout* m_options = nullptr;  // Frame2's rows, for the window's own boxes
    QVBoxLayout* m_period = nullptr;   // Frame1's rows
    QVBoxLayout* m_body = nullptr;     // between the frames and the buttons
    FocusLeaveChecks* m_checks = nullptr;
    QString m_certifierTitle;
};

class frmStatementOfAccounts : public StatementWindowBase {
    Q_OBJECT

public:
    static frmStatementOfAccounts& instance();
    static frmStatementOfAccounts* existing();

    // Sets the kind and loads the window for it ("I", "O", "A", "C" to "G", or one of the
    // "Endorsement" kinds).
    void ReportType(const QString& value);
    const QString& ReportType() const { return m_reportType; }
    bool txtUserID_Validate();
    // The choices as the print reads them (the look-up's texts not yet filled).
    StatementChoice CurrentChoice() const;

    QCheckBox* chkTalbin = nullptr;
    QCheckBox* chkTalbinDetails = nullptr;
    QCheckBox* chkRVWFormat = nullptr;
    QCheckBox* chkSDSummary = nullptr;
    QCheckBox* chkCutOff = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, 2> optUserOption{};
    std::array<QLineEdit*, 2> txtUserID{};
    QPushButton* cmdUser = nullptr;

protected:
    void LoadDefaults() override;
    void Print() override;

private:
    frmStatementOfAccounts();

    QString m_reportType;
};

class frmStatementOfAccountsVumoFormat : public StatementWindowBase {
    Q_OBJECT

public:
    static frmStatementOfAccountsVumoFormat& instance();
    static frmStatementOfAccountsVumoFormat* existing();
    void Load() { LoadDefaults(); }

protected:
    void LoadDefaults() override;
    void Print() override;

private:
    frmStatementOfAccountsVumoFormat();
};

// The report's eight values: the account, the period, the hospital's address, the
// certifier and title, the account's name and address (upper case).
QVariantList VumoFormatValues(const StatementChoice& choice);

// The menu commands that open the statement window for their kind.
void mnuInPatientSOA_Click();
void mnuOutPatientSOA_Click();
void mnuAllSOA_Click();
void mnuAgingbyCompany_Click();
void mnuAgingbyCompanyWithInvoice_Click();
void mnuAgingbyCompanyOPDInvoice_Click();
// Aging > Detailed (1) and Summary (2): the statement window's aging at site TOBEX.
void mnuAgingDetailed_Click(int index);
void mnuEndorsementSummary_Click();
void mnuTransDetailed_Click();
// The statement window for an endorsement kind, its frame "User" shown and "Report Options"
// hidden, modally.
void OpenEndorsementStatement(const QString& kind);
void mnuSOAVumoFormat_Click();

}  // namespace ar
