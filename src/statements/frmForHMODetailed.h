#pragma once
// "List of Charges for HMO": the charge lines of one admission or out-patient visit, each
// marked for the HMO or not with a click. The marks live on the server (Billing..tmpHMO),
// filled for the admission when the window opens and written at each click; the window
// shows the total of the marked lines, narrows the list to one revenue, and its OK prints
// the HMO statement of account by department from the marked lines.
//
// The partition window opens it modally with the admission and the patient's hospital
// number; nothing is read back.
#include "accounts/LedgerSupport.h"

#include <QDialog>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QVariant>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace ar {

class HMOChargesModel;

class frmForHMODetailed : public QDialog {
    Q_OBJECT

public:
    static frmForHMODetailed& instance();
    static frmForHMODetailed* existing();

    // The patient and stay details of the report, gathered at each opening.
    struct ReportDetails {
        QString accountNumber;
        QString company;
        QString admissionDate;
        QString admissionTime;
        QString dischargeDate;
        QString dischargeTime;
        QString billingDate;
        QString billingTime;
        QString attendingDoctor;
        QString room;
        QString roomRate;
        QString patientName;
        QString patientAddress;
    };

    // Public members, in their order. The stored-only properties keep what they are given;
    // nothing in the window uses them.
    QVariant MemberType() const { return m_memberType; }
    void MemberType(const QVariant& value) { m_memberType = value.toString(); }
    QVariant CaseType() const { return m_caseType; }
    void CaseType(const QVariant& value) { m_caseType = value.toString(); }
    QVariant CaseTypeName() const { return m_caseTypeName; }
    void CaseTypeName(const QVariant& value) { m_caseTypeName = value.toString(); }
    QVariant MemberSubType() const { return m_memberSubType; }
    void MemberSubType(const QVariant& value) { m_memberSubType = value.toString(); }
    void Grid_Init();
    QObject* Transmittal() const { return m_transmittal; }
    void Transmittal(QObject* value) { m_transmittal = value; }
    void LoadGrid();
    void CompareGrid();
    QVariant Refiled() const { return m_refiled; }
    void Refiled(const QVariant& value) { m_refiled = value.toBool(); }
    qint16 PatientType() const { return m_patientType; }
    void PatientType(qint16 value) { m_patientType = value; }
    qint16 isHemo() const { return m_isHemo; }
    void isHemo(qint16 value) { m_isHemo = value; }
    qint16 isVoluntary() const { return m_isVoluntary; }
    void isVoluntary(qint16 value) { m_isVoluntary = value; }
    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }
    void HospNumber(const QString& value) { m_hospNumber = value; }

    // A click on a line of the list: marks it for the HMO or takes the mark away.
    void grdForHMO_Click(int row);
    void ComputeHMOTotal();
    void LoadRevenueList();
    // A revenue chosen in the list: the list narrows to it (all revenues for a blank entry).
    void cboRevenueID_Click();
    void cmdSearch_Click();
    // "&OK": the HMO statement of account by department, then the window closes.
    void cmdSavePrint_Click();

    QString RevenueFilter() const { return m_revenueFilter; }
    const ReportDetails& Details() const { return m_details; }
    // The text of a cell of the list (row 0 is the first line), as the window reads it.
    QString CellText(int row, int col) const;
    // Which mark picture a line shows: 1 for the HMO, 0 not for the HMO, -1 none.
    int MarkPicture(int row) const;
    bool RevenueListLocked() const { return m_revenueListLocked; }

    // Controls, under their names.
    QComboBox* cboRevenueID = nullptr;
    QPushButton* cmdSearch = nullptr;
    QLabel* Label1 = nullptr;
    QTableView* grdForHMO = nullptr;
    QLabel* imgPrint = nullptr;
    QLabel* imgEmpty = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Picture1 = nullptr;
    QLineEdit* txtTotal = nullptr;
    QPushButton* cmdSavePrint = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmForHMODetailed();
    void Form_Load();
    void listLines(const QString& revenueFilter);
    void GatherReportDetails();
    void LoadPatientMaster(bool takeName);

    HMOChargesModel* m_model = nullptr;
    bool m_loaded = false;
    bool m_revenueListLocked = false;
    QString m_admissionNumber;
    QString m_hospNumber;
    QString m_revenueFilter;
    // The bill's change number as the list read it, after each mark this window wrote: the
    // window that opened the list on the bill takes the marks back as its own clerk's.
    accounts::HeldBillVersion m_version;
    ReportDetails m_details;

    QString m_memberType;
    QString m_caseType;
    QString m_caseTypeName;
    QString m_memberSubType;
    QObject* m_transmittal = nullptr;
    bool m_refiled = false;
    qint16 m_patientType = 0;
    qint16 m_isHemo = 0;
    qint16 m_isVoluntary = 0;
};

}  // namespace ar
