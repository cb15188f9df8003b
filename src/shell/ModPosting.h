#pragma once
// The back end of registering a confinement that carries a receivable: numbering a new
// patient, out-patient visit or temporary admission, writing the master-file data, the
// receivable row and its charge lines, and the checks made while a patient's data are
// typed. The procedures open no transaction of their own: the registration window holds
// one around its statements. Every value is escaped where it enters a statement.
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace ar {

// A new number could not be issued. The number procedures show their message first and
// then throw this, so that no caller can go on and save under an empty number; a caller
// stops its save without a second message.
class NumberNotIssued : public std::runtime_error {
public:
    explicit NumberNotIssued(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& Description() const { return m_message; }

private:
    QString m_message;
};

// "Billing..sp_Velk_ManualPosting" with fifteen values (hospital number, admission
// number, discharge date twice, account, due date, five empty texts, employee code,
// admission date, age, patient type "I" or "O"); values 1 and 5 trimmed. True when it
// ran; a failure shows its description (critical, "Error!", held as ShowOrHold holds it) and
// answers false. On
// success the hourglass goes off.
bool PostManualReceivable(const QStringList& values);

// "Billing..sp_VELK_UpdateMasterFile" with twelve values (hospital number, last, first and
// middle name, house and street, barangay, zip code, sex, birth date, age, civil status,
// social-security number). As PostManualReceivable.
bool UpdateMasterFile(const QStringList& values);

// "BILLING..sp_VELK_SaveCharges" with twelve values (patient type, admission number,
// hospital number, empty, revenue code, item or doctor code, quantity, amount, employee
// code, a further code, line kind, empty): one charge line; a caller that names the line's
// paying account adds an empty 13th value and the account. As PostManualReceivable, but the
// pointer is left alone.
bool SaveCharges(const QStringList& values);

// The failure messages of the helpers here, and of a caller's own steps inside its save: a
// message is shown at once when no save is open on the connection; while one is open it is
// held, and the caller shows what was held once it has given the save back
// (ShowHeldMessages), so that no message waits on the clerk while the save holds the data
// every other copy of the program waits for.
void ShowOrHold(const QString& text, int buttons, const QString& title);
void ShowHeldMessages();

// New numbers from the server: a hospital number; "P" and an out-patient number; a
// temporary admission number. When none can be issued (a failure, or an empty number)
// they show "Unable to assign a new hospnum", "Unable to assign a new OPD Number" or
// "Unable to assign a new Admission Number" (critical, "Error", held as ShowOrHold holds it)
// and throw NumberNotIssued.
QString GetNewHospNum();
QString GetNewOPDNum();
QString GetNewTempAdmissionNum();

// The check of a typed name: the blank-allowed flag for a blank name; false, after the
// labels message, when a whole word of the name is SR, JR, II or IV (capitals); true when
// the server knows the name; otherwise the user's answer to the spelling question, which
// speaks of the "last name" or the "middle name". `name` comes back with a blank added at
// each end. A failure of the name query reaches the caller. `spellingAsked`, when given,
// tells whether the spelling question was put.
bool ValidatePatientName(QString& name, bool blankAllowed, bool isLastName, bool* spellingAsked = nullptr);

// Whole years (days / 365, rounded down) from the first date to the second; 0 unless
// both are dates and the first is not the empty mask "  /  /    ".
qint16 AgeInYears(const QString& fromDate, const QString& toDate);

}  // namespace ar
