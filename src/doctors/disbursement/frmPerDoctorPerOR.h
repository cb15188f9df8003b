#pragma once
// The doctors' disbursement window: per period, the professional fees collected for the
// doctors by class of patient (DETAILED page) and by card and check (the Card and Check
// pages with their lists), their reports, and the posting that records a period as paid out.
// One window serves eight modes; an opener sets ReportType and arranges the window through
// OpenDisbursement. The routines of the bank, posted-report, unposting and local-copy modes
// are registered with SetRoutine by the code that builds them.
#include "DisbursementClass.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ar {

class ctlGrid;

class frmPerDoctorPerOR : public QWidget {
    Q_OBJECT
public:
    static frmPerDoctorPerOR& instance();
    static frmPerDoctorPerOR* existing();

    // Posting (the success flag is set at their start). Given the day a listed fee was
    // received, only that day's fees of the doctor and admission are marked.
    void PostTransaction(const QString& doctorCode, const QString& admission, const QString& postingDate,
                         const QString& receivedDate = QString());
    void PostTransactionCard(const QString& doctorCode, const QString& admission, const QString& postingDate,
                             const QString& receivedDate = QString());
    void PostFinalTransaction(const QString& startDate, const QString& endDate, const QString& doctor, int copyKind);
    // The card and check lists: both grids emptied, then the page's list read.
    void Refresh_Card();
    void Refresh_Check();

    // Read-only properties nothing in the program sets.
    QString StartDate() const { return m_startDate; }
    QString EndDate() const { return QString(); }
    QString SelectedCollector() const { return QString(); }
    QString Shift() const { return QString(); }
    QString ShiftName() const { return QString(); }

    int ReportType() const { return m_reportType; }
    void ReportType(int mode) { m_reportType = mode; }

    void InitCashGrid();   // lays out the Card page's grid
    void InitCheckGrid();  // lays out the Check page's grid
    void Clear_Values();   // empties both grids

    // The outcome of the last posting or unposting.
    bool Success() const { return m_success; }
    void SetSuccess(bool value) { m_success = value; }

    // The bank modes: mode 3 writes the bank payroll file on drive A, mode 4 the bank's
    // supporting copy. The Card and Check routines leave their report open for their page
    // to show; the DETAILED page's show it themselves.
    void ExportDiskette();
    void ExportSupportingCopy();
    void ExportDiskette_Card();
    void ExportSupportingCopy_Card();
    void ExportDiskette_Check();
    void ExportSupportingCopy_Check();
    // The posted-disbursement (mode 5), accounting (6) and local-copy (8) reports.
    void ViewPostedTransaction();
    void ViewPostedTransactionAcctng();
    void ViewLocalCopy();
    // Takes back the posted disbursement of the class and period (mode 7); refuses one not
    // posted, leaving the success flag false.
    void UnpostDisbursement();
    // Sets the remittance date of a posted disbursement and logs it; refuses a document
    // number without a header, leaving the success flag false.
    void UpdateRemittanceDate(const QString& documentNumber);
    // The "Update" button: the document number of the selection and its remittance date.
    void cmdUpdate_Click();

    // The routines of the other modes, run by the pages' report buttons.
    enum class Routine {
        ExportDiskette, ExportSupportingCopy, ViewPostedTransaction, ViewPostedTransactionAcctng, UnpostDisbursement, ViewLocalCopy,
        ExportDiskette_Card, ExportSupportingCopy_Card, ExportDiskette_Check, ExportSupportingCopy_Check
    };
    static void SetRoutine(Routine routine, std::function<void(frmPerDoctorPerOR&)> run);

    // Loads the window when it is not loaded (controls as designed, today's dates, the grids
    // laid out); otherwise puts every arrangement a mode changes back as designed, keeping
    // the dates, choices, boxes and lists.
    void Load();
    // Applies mode 1 to 8's arrangement (after Load) and answers whether it shows modally.
    bool Arrange(int mode);

    // The options as the routines read them.
    disbursement::PatientClass DetailedClass() const;
    disbursement::CopyChoice DetailedCopy() const;
    bool WithTax() const;
    // The transaction type an unposting takes back: the posting's type; for in-patients in
    // mode 7 the "Transaction Type" frame also reaches the check ("CH") and card ("CD")
    // lists' postings.
    QString UnpostTransactionType() const;

    QTabWidget* SSTab1 = nullptr;
    QList<QDateEdit*> dtpReportDate;  // 0, 1 DETAILED; 2, 3 Card; 4, 5 Check; 6 remittance
    QLabel* lblTo = nullptr;
    QRadioButton* optInPatient = nullptr;
    QRadioButton* optOutPatient = nullptr;
    QRadioButton* optCash = nullptr;
    QRadioButton* optAR = nullptr;
    QGroupBox* fraTransType = nullptr;
    QRadioButton* optCC = nullptr;
    QRadioButton* optCheck = nullptr;
    QRadioButton* optCard = nullptr;
    QCheckBox* chkCheck = nullptr;
    QGroupBox* fraReportType = nullptr;
    QRadioButton* optDetailed = nullptr;
    QRadioButton* optSummary = nullptr;
    QGroupBox* fraGroupType = nullptr;
    QRadioButton* optCashNone = nullptr;
    QRadioButton* optGroupDate = nullptr;
    QRadioButton* optGroupWTax = nullptr;
    QGroupBox* fraRemittance = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QGroupBox* fraDoctor = nullptr;
    QList<QRadioButton*> optReportOption;  // 0, 1 collector; 2 "All Doctors", 3 "Per Doctor"
    QLineEdit* txtDoctorID = nullptr;
    QLineEdit* txtDoctorName = nullptr;
    QGroupBox* fraCopy = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optBank = nullptr;
    QRadioButton* optLocal = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdPost = nullptr;
    QPushButton* cmdCancel = nullptr;

    QRadioButton* optInPatientCard = nullptr;
    QRadioButton* OptOutPatientCard = nullptr;
    QRadioButton* optCardAll = nullptr;
    QRadioButton* optCardBank = nullptr;
    QRadioButton* optCardLocal = nullptr;
    QGroupBox* fraCard = nullptr;
    QRadioButton* optCardNone = nullptr;
    QRadioButton* optCardDate = nullptr;
    QRadioButton* optCardWTax = nullptr;
    QPushButton* cmdGenerate = nullptr;
    ctlGrid* ctlCard = nullptr;
    QPushButton* cmdOption3 = nullptr;
    QPushButton* cmdCardPost = nullptr;
    QPushButton* cmdViewCard = nullptr;
    QLabel* lblCardTotal = nullptr;  // the amount and net amount of the rows listed

    QRadioButton* optInPatientCheck = nullptr;
    QRadioButton* optOutPatientCheck = nullptr;
    QGroupBox* fraCheckCopy = nullptr;
    QRadioButton* optAllCheck = nullptr;
    QRadioButton* optBankCheck = nullptr;
    QRadioButton* optLocalCheck = nullptr;
    QGroupBox* fraCheck = nullptr;
    QRadioButton* optCheckNone = nullptr;
    QRadioButton* optCheckDate = nullptr;
    QRadioButton* optCheckWTax = nullptr;
    QCheckBox* chkDateCheck = nullptr;
    QPushButton* cmdGenerateCheck = nullptr;
    ctlGrid* ctlCheck = nullptr;
    QPushButton* cmdExcude = nullptr;
    QPushButton* cmdPostCheck = nullptr;
    QPushButton* cmdCheckView = nullptr;
    QLabel* lblCheckTotal = nullptr;

    // Outside the window's layout; no mode shows them, so their defaults reach the routines.
    QGroupBox* fraCriteria = nullptr;
    QList<QRadioButton*> optOptions;  // 0 "With Tax", 1 "Without Tax"
    QGroupBox* fraCollector = nullptr;
    QLineEdit* txtCollectorID = nullptr;
    QLineEdit* txtCollectorName = nullptr;
    QGroupBox* fraShift = nullptr;
    QList<QRadioButton*> optShift;  // 0 "All Shifts", 1 "Specific Shift"
    QComboBox* cmbShift = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmPerDoctorPerOR();
    void buildDetailedPage(QWidget* page);
    void buildCardPage(QWidget* page);
    void buildCheckPage(QWidget* page);
    void buildHiddenGroups();
    void snapshotDesign();
    void restoreDesign();
    void Form_Load();

    void optClass_Click();
    void optInPatient_Click();
    void txtDoctorID_Enter();
    void cmdCancel_Click();
    void cmdView_Click();
    void viewDetailedReport();
    void cmdGenerate_Click();
    void cmdGenerateCheck_Click();
    void cmdViewCard_Click();
    void cmdCheckView_Click();
    void cmdPost_Click();
    void cmdPostCheck_Click();
    void cmdCardPost_Click();
    void postList(bool card);
    void excludeRow(ctlGrid* grid);
    void fillList(bool card);
    void showListTotal(const ctlGrid* grid, QLabel* total);
    void layOutGrid(ctlGrid* grid, bool card);
    bool runRoutine(Routine routine);
    void exportCardOrCheckDiskette(const disbursement::BankSource& source, int fromPicker);
    void exportCardOrCheckCopy(const QString& reportFile, int fromPicker);

    int m_reportType = 0;
    QString m_startDate;
    bool m_success = false;
    bool m_loaded = false;
    struct DesignState {
        QWidget* widget;
        bool hidden;
        bool enabled;
        QString text;
        bool checked;
    };
    QList<DesignState> m_design;
};

// Opens the window in a mode (1 to 8): loads it, arranges it and shows it, modally in mode 5.
void OpenDisbursement(int mode);

}  // namespace ar
