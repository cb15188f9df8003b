#pragma once
// The period window of the receivable, collection and transmittal reports: receivable
// detail, daily charges, company payments, health care, AR collection, HMO receivables,
// untransmitted accounts, the account's ledger, unallocated collections and allocated
// professional fees. The caller sets ReportType, may lay the window out on top of its load,
// and shows it modally; the run opens the report type's file of the catalogue, unloads the
// window, offers the export and shows the report.
#include "ReceivableReportParts.h"

#include <QDialog>
#include <QVariantList>

#include <functional>

class QCheckBox;

namespace ar {

class FocusLeaveChecks;

// What the run reads of the window.
struct ReceivablesChoices {
    QString begin;            // "mm/dd/yyyy"
    QString end;
    QString account;          // the account text
    qint16 accountGroup = 3;  // 1 personal, 2 company, 3 all
    bool withPF = false;
    bool byAdmission = true;
    bool byBusinessClass = false;
    QString accountCode;      // the code box, untrimmed
    QString accountName;      // the name box
    QString certifierName;    // the section head's name box
    QString userName;
    QString userCode;
};

// One report type of the window: its file (after the report folder), values, group tree
// and viewer caption (empty: the report type as passed).
struct ReceivablesReport {
    QString type;  // upper-cased
    std::function<QString(const ReceivablesChoices&)> file;
    std::function<QVariantList(const ReceivablesChoices&)> values;
    bool groupTree = true;
    QString caption;
};
const QList<ReceivablesReport>& ReceivablesByPeriodCatalogue();
const ReceivablesReport* FindReceivablesReport(const QString& reportType);

class frmAccountsReceivable_byPeriod : public QDialog {
    Q_OBJECT
public:
    static frmAccountsReceivable_byPeriod& instance();
    static frmAccountsReceivable_byPeriod* existing();

    // The report type, kept for the window's whole life (also after it unloads).
    void ReportType(const QString& value) { m_reportType = value; }
    const QString& ReportType() const { return m_reportType; }

    // Loads the window when it is not loaded (as touching a control does): the controls
    // as designed, then the load steps of the report type. Showing loads it too.
    void Load();

    // The working values of a run.
    QString AccountText() const;
    qint16 AccountGroup() const;
    ReceivablesChoices Choices() const;

    // The run button: opens the report, unloads the window, offers the export, shows it.
    void Run();

    TitleBand titles;
    CutOffFrame cutOff;
    QCheckBox* chkPF = nullptr;
    QGroupBox* fraSort = nullptr;
    QRadioButton* optAdmission = nullptr;
    QRadioButton* optTransDate = nullptr;
    QCheckBox* chkBC = nullptr;
    QGroupBox* fraOptions = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optCompany = nullptr;
    QRadioButton* optPersonal = nullptr;
    QRadioButton* optBC = nullptr;
    ReportOptionsFrame options;
    QList<QPushButton*> optOptions;  // 0 run, 1 close

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmAccountsReceivable_byPeriod();
    void resetDesign();
    void Form_Load();
    void scopeClicked(QRadioButton* button);
    void allAccountsChosen();
    bool checkAccount();
    bool checkCertifier();

    QString m_reportType;
    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

// Opens the window for a report type: the load, then the caller's settings on top, then a
// modal showing.
void OpenReceivablesByPeriod(const QString& reportType, const std::function<void(frmAccountsReceivable_byPeriod&)>& settings = {});

// The two untransmitted-detail types that only the additional reports window names.
void OpenUnTransmittedInPatientDetailed();
void OpenUnTransmittedOutPatientDetailed();
// The daily charges detail that the additional reports window opens at site LUP.
void OpenDailyChargesDetailed();

// The main window's commands of this window.
void RegisterReceivablesByPeriod();

}  // namespace ar
