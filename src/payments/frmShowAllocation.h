#pragma once
// "List of Lumpsum Payments": where the allocation of an official receipt begins. It lists
// the receipts of paying accounts, then the patients whose bills the chosen receipt's
// account pays, and hands one receipt and one patient to the allocation window, which it
// shows modally; when that window closes the receipts are read again, so one receipt can
// be allocated to several patients in turn.
//
// The caller sets FormType ("P" allocation of payment, "A" adjustment/correction) and
// shows the window modally; nothing is handed back.
#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace ar {

class frmShowAllocation : public QDialog {
    Q_OBJECT

public:
    static frmShowAllocation& instance();
    static frmShowAllocation* existing();

    void FormType(const QString& value) { m_formType = value; }
    // Reads the receipts again with the OR number of txtORNum.
    void LoadData();

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtORNum = nullptr;
    std::array<QPushButton*, 2> cmdFind{};  // 0 patients, 1 receipts
    QTreeWidget* lvwLookUp = nullptr;
    QComboBox* cboSearch = nullptr;
    QLineEdit* txtLastName = nullptr;
    QTableWidget* lvwPatients = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;
    std::array<QLabel*, 2> label2{};

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmShowAllocation();
    // What each activation does: the receipt list set up afresh and read again.
    void Activate();
    void SetListColumns(const QString& list);
    void LoadAccountPatients(const QString& account);
    bool ReadSelectedReceipt();
    bool ReadSelectedPatient();
    void searchReceipts();
    void receiptClicked();
    void searchPatients();
    void Select();
    void sortBy(int column);
    // Runs a list's search; a failure shows its text and answers false.
    bool guarded(const std::function<void()>& search);

    QString m_formType;
    bool m_loaded = false;
    bool m_descending = false;  // the one sort order of the receipt list
    // The remembered selection.
    QString m_searchAccount, m_receiptAccount, m_companyID, m_amount, m_checkNum, m_orNum, m_collectorID, m_paymentDate;
    QString m_admissionNumber, m_hospNum, m_patientName, m_admDate;
};

}  // namespace ar
