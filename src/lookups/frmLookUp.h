#pragma once
// The consultation look-up: lists every in-patient confinement and out-patient visit of
// the patients matching a hospital number or a last name, lets the user choose one and
// opens, for the chosen visit, the window its FormType names. The patient's ledger opens
// it from "Next Patient" with the ledger's hospital number, so that the user can move to
// another visit of the same patient (or search for another patient).
//
// A plain widget rather than a dialog: a choice opens the ledger, whose "Next Patient"
// may show this window again before the first showing has returned.
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ar {

class frmLookUp : public QWidget {
    Q_OBJECT
public:
    // The one window of the run, created on first use.
    static frmLookUp& instance();
    static frmLookUp* existing();

    // What a choice opens, compared in upper case; kept from showing to showing.
    void FormType(const QString& value) { m_formType = value; }
    // The search text, searched when the window loads; emptied when it closes.
    void SearchCriteria(const QString& value) { m_searchCriteria = value; }

    std::array<QLabel*, 2> Label2{};  // "List Of Patients" and its shadow
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdNew = nullptr;
    QTableWidget* grdLookup = nullptr;
    QLabel* Label4 = nullptr;   // "Total Records:"
    QLabel* lblTotal = nullptr; // the number of records of the last search
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Lists the visits that match the search text.
    void LoadConsultations(const QString& searchText);
    // Opens the window of the grid's current row, as Select does.
    void cmdSelect_Click();
    // "Add/New": a manual posting under a new number for the typed hospital number, once
    // the master file holds it.
    void cmdNew_Click();

    // What a choice opens is registered by the folder of the window it opens, which is
    // built on the look-ups: the form type (upper case) with the opener, which is given the
    // chosen row's hospital number, admission number and paying account and the form type
    // as it was set. The opener shows its window modally, after this window has closed.
    using Opener = std::function<void(const QString& hospNum, const QString& admissionNumber, const QString& accountNum,
                                      const QString& formType)>;
    static void RegisterOpener(const QString& formType, Opener opener);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmLookUp();
    void Form_Load();
    void txtSearch_Change();
    QString cell(int row, int column) const;
    bool searchIsNumeric() const;
    // Closes this window, then runs the form type's opener, if its window exists.
    void closeAndOpen(const QString& formType, const QString& hospNum, const QString& admissionNumber,
                      const QString& accountNum);

    QString m_formType;
    QString m_searchCriteria;
};

// The look-up opened modally for a form type with no search text. No command calls these
// four: "List Of AR Entries", "RECEIVABLE LEDGER", "Transaction Entry" and "Transaction
// Correction Entry".
void OpenLookUp(const QString& formType);
void OpenListOfAREntries();
void OpenReceivableLedgerLookup();
void OpenTransactionEntryLookup();
void OpenTransactionCorrectionLookup();

}  // namespace ar
