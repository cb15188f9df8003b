#pragma once
// The selected patient of the patient search window and the small account procedures
// that windows all over the program call: account tests, signatories, numbering and
// one-value look-ups. Every statement runs on SQLConnection(); every value put into a
// statement is escaped. Failures reach the caller unless a procedure says otherwise.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace ar { class Connection; }

namespace ar {

// What GetSelectedPatient reads of the patient search window's list.
struct PatientSearchSelection {
    bool listEnabled = false;     // false until a search has filled the list
    bool masterFileMode = false;  // the Master File option is chosen
    bool hasCurrentRow = false;
    // The texts of the current row, column 0 first. Admission modes: 0 hospital number,
    // 1 admission number, 6 discharge date, 8 account number; Master File: 0 hospital
    // number.
    QStringList row;
};

// The patient search window registers how its list is read (and unregisters with an
// empty function when it goes). Without a reader the list counts as not yet searched.
void SetPatientSearchReader(std::function<PatientSearchSelection()> reader);

// Takes the selected row into gSelHospNum, gSelIDNum, gSelAccountNum, gSelDischargeDate
// ("mm/dd/yyyy") and gSelIsDischarged; in Master File mode only the hospital number.
// Without a searched list or a current row it shows "Please select patient's record from
// the grid!" and answers false.
bool GetSelectedPatient();

// Opening the ledger of the selected patient: the search list asks for it (double-click,
// Enter, a one-row result) and the ledger registers how it is done, so the list does not
// depend on the ledger's window.
void SetOpenLedgerHandler(std::function<void()> handler);
void RequestOpenLedger();

// The patient's ledger belongs to a library that builds on the shell: it installs how it
// is shown, modally, for an account (hospital, admission and paying-account numbers).
void SetLedgerOpener(std::function<void(const QString& hospNum, const QString& admissionNumber, const QString& accountNum)> opener);
// Every way into the ledger comes here: the account's ledger is shown when the signed-in
// user's rights row of this program grants PatientLedger, else the user is told so. A
// failure (rights that cannot be read, a ledger that cannot load) is shown, not thrown.
void OpenLedger(const QString& hospNum, const QString& admissionNumber, const QString& accountNum);
// Empties gSelHospNum, gSelIDNum and gSelAccountNum, takes the patient selected in the
// patient search window (GetSelectedPatient) and opens that account's ledger.
void OpenLedgerOfSelectedPatient();

// True when the admission (a numeric number; else the out-patient visit) has several
// paying accounts.
bool IsMultipleAccount(const QString& admissionNumber);
// True when the admission was invoiced to the account.
bool IsAccountInvoiced(const QString& admissionNumber, const QString& accountNumber);
// True when the account's status is "A".
bool IsAccountActive(const QString& accountNumber);
// True when the departments list pending requests for the visit.
bool HasPendingRequests(const QString& visitNumber);

// Fills gCollectors (five names, empty texts when the office has none).
void LoadCollectors();
// Fills gCollectionHead, gCollectionHeadTitle and, at site TOBEX, gHeadName. A missing
// row or a null head or title fails (DbError).
void LoadHeadInfo();

// The next billing-statement number: eight digits ("00004711"), six at site YQRT; empty
// when the counter table has no row. The advance and the read are one transaction (the
// caller's, when one is open), so two users never get the same number.
QString GetNewBSNum();
// The next number of the in-patient series (type exactly "IPD") or of the out-patient
// series (any other type), eight digits; as GetNewBSNum.
QString GetNewBSNumByType(const QString& type);

// The class of the account's company, empty when unknown.
QString GetCompanyClass(const QString& accountNumber);
// The name of the clerk with the employee code; empty when unknown or on any failure.
QString GetClerkName(const QString& employeeCode);
// "Town, Province" of the zip code, empty when unknown.
QString GetZipCodeDescription(const QString& zipCode);
// True when the account is an employee's account.
bool IsEmployeeAccount(const QVariant& accountNumber);

// The next charge-slip number: "C" n "AR"; at site WERIQA "B" n, or "PK" n for a
// package. The counter's advance and read are one transaction (the caller's, when one is
// open), so two users never get the same number; an empty counter table starts at 1.
QString GetNextChargeSlipNum(const bool& isPackage);

// The account status ("0" O.K., "1" D.A., "2" B.D.) stored with the admission's or visit's
// receivable row, read on `connection` (so inside the caller's transaction when one is
// open); empty when the admission has no receivable row or no status. A save that
// refreshes the receivable passes this rather than a status kept by a window, which may
// be another admission's.
QString StoredAccountStatus(Connection& connection, const QString& admissionNumber);

}  // namespace ar
