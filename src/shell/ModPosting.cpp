/*
 * Registers a patient's confinement on the server by building stored-procedure calls as text, and
 * by asking output-parameter procedures for new numbers. The posting calls go through one runner
 * that turns an exception into a message and false, so a caller must test the answer; the number
 * calls throw instead. Failure messages depend on the connection's transaction level: while a
 * transaction is open they collect in one list shared by the whole program, and the caller empties
 * it with ShowHeldMessages after ending the transaction. The name check and the age calculation
 * stand apart from that path.
 */
#include "ModPosting.h"

#include "Globals.h"
#include "platform/components/PatientClass.h"
#include "platform/db/Command.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ar {

namespace {

// A position past the end of the list gives an empty text, so a short list still fills every
// argument and later ones keep their places.
QString escapedAt(const QStringList& values, int index) {
    return EscapeQuotes(index < values.size() ? values.at(index) : QString());
}

// name '1', '2', ..., 'n' with every value escaped.
QString callText(const QString& head, const QStringList& values, int count) {
    // The head must end with the opening quote; the join closes and reopens quotes between values.
    // Values a and b with a count of 3 give 'a', 'b', ''.
    QStringList parts;
    for (int i = 0; i < count; ++i) parts << escapedAt(values, i);
    return head + parts.join("', '") + "'";
}

struct HeldMessage {
    QString text;
    int buttons;
    QString title;
};

// The list is created on first use and lives until the program ends.
QList<HeldMessage>& heldMessages() {
    static QList<HeldMessage> held;
    return held;
}

bool runStatement(const QString& sql, bool pointerBack) {
    try {
        SQLConnection()->Execute(sql);
    } catch (const std::exception& e) {
        const auto* db = dynamic_cast<const DbError*>(&e);
        ShowOrHold(db ? db->Description() : QString::fromStdString(e.what()), vbCritical, QStringLiteral("Error!"));
        return false;
    }
    // Reached only when the statement ran; after a failure the pointer is not touched here.
    if (pointerBack) ui().setHourglass(false);
    return true;
}

// Executes a number procedure with its one output parameter and answers the value.
QString issueNumber(const QString& procedure, const QString& parameter, int size, const QString& failure) {
    QString value;
    try {
        Command cmd(SQLConnection());
        cmd.CommandText = procedure;
        cmd.AppendParameter(parameter, ParamDirection::Output, QString(), size);
        cmd.Execute();
        const QVariant v = cmd.Parameters(parameter).Value;
        value = v.isValid() && !v.isNull() ? v.toString() : QString();
    } catch (const std::exception&) {
        // An exception is treated like an empty answer, so both end in the one message and throw
        // below.
        value.clear();
    }
    if (vb::Trim(value).isEmpty()) {
        ShowOrHold(failure, vbCritical, QStringLiteral("Error"));
        throw NumberNotIssued(failure);
    }
    return value;
}

}  // namespace

void ShowOrHold(const QString& text, int buttons, const QString& title) {
    int openSaves = 0;
    try {
        openSaves = SQLConnection()->TransactionLevel();
    } catch (const std::exception&) {
        // No connection: no save can be open.
    }
    if (openSaves > 0) {
        heldMessages().append({text, buttons, title});
        return;
    }
    ui().MsgBox(text, buttons, title);
}

void ShowHeldMessages() {
    // The list is emptied before the first box opens, so a message held meanwhile joins a fresh
    // list and none is shown twice.
    const QList<HeldMessage> held = std::exchange(heldMessages(), {});
    for (const HeldMessage& m : held) ui().MsgBox(m.text, m.buttons, m.title);
}

bool PostManualReceivable(const QStringList& values) {
    QString sql = "Billing..sp_Velk_ManualPosting  '" + EscapeQuotes(vb::Trim(values.value(0))) + "' , '" + escapedAt(values, 1);
    sql += "', '" + escapedAt(values, 2) + "', '" + escapedAt(values, 3);
    sql += "', '" + EscapeQuotes(vb::Trim(values.value(4))) + "',  '" + escapedAt(values, 5);
    // Positions 6 to 14 follow the six already written, which makes fifteen arguments; their order
    // is what the procedure goes by.
    for (int i = 6; i < 15; ++i) sql += "', '" + escapedAt(values, i);
    sql += "'";
    return runStatement(sql, true);
}

bool UpdateMasterFile(const QStringList& values) {
    return runStatement(callText(QStringLiteral("Billing..sp_VELK_UpdateMasterFile '"), values, 12), true);
}

// Fourteen values send fourteen arguments, while five are filled up with empty texts to twelve.
bool SaveCharges(const QStringList& values) {
    // Twelve values at least; a caller that names the line's account sends it as the 14th.
    return runStatement(callText(QStringLiteral("BILLING..sp_VELK_SaveCharges '"), values, std::max(12, int(values.size()))), false);
}

QString GetNewHospNum() {
    return issueNumber(QStringLiteral("Patient_Data..sp_adm_GetNewHospNum"), QStringLiteral("@HospNum"), 8,
                       QStringLiteral("Unable to assign a new hospnum"));
}

QString GetNewOPDNum() {
    // The prefix is joined only to an issued number, since issueNumber throws otherwise; a bare
    // "P" is never returned.
    return "P" + issueNumber(QStringLiteral("Patient_Data..sp_aopd_GetNewOPDID"), QStringLiteral("@IdNum"), 10,
                             QStringLiteral("Unable to assign a new OPD Number"));
}

QString GetNewTempAdmissionNum() {
    return issueNumber(QStringLiteral("Patient_Data..sp_adm_GetTempIDNum"), QStringLiteral("@IdNum"), 10,
                       QStringLiteral("Unable to assign a new Admission Number"));
}

bool ValidatePatientName(QString& name, bool blankAllowed, bool isLastName, bool* spellingAsked) {
    if (spellingAsked) *spellingAsked = false;
    if (vb::Trim(name).isEmpty()) return blankAllowed;
    // Changes the caller's variable; a blank name has already returned unchanged.
    name = " " + name + " ";
    // Suffixes belong in the first name. Each is matched as a whole word, so that names
    // that merely begin with II or IV (IVAN, IVORY) pass.
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The comparison is case-sensitive: "CRUZ JR" is refused here, "Cruz Jr" goes on to the
    // server's check.
    for (const char* label : {"SR", "JR", "II", "IV"}) {
        if (words.contains(QLatin1String(label))) {
            ui().MsgBox("Please enter labels like Jr, Sr, II, VI or the like in the patient's firstname...", vbCritical);
            return false;
        }
    }
    if (!gPatientClass) throw DbError(QStringLiteral("The patient component is not connected."));
    Recordset rs = gPatientClass->ExecuteCommand("Patient_Data..sp_Adm_ValidateLastName '" + EscapeQuotes(vb::Trim(name)) + "'");
    // Any row returned counts as a known name; its contents are not read.
    if (!rs.Eof()) return true;
    const QString question = "The " + QString(isLastName ? "last name" : "middle name") + " '" + name +
                             "' may not be spelled correctly. Select the 'Yes' botton if correct or 'No' botton if not...";
    if (spellingAsked) *spellingAsked = true;
    return ui().MsgBox(question, vbCritical | vbYesNo) == vbYes;
}

qint16 AgeInYears(const QString& fromDate, const QString& toDate) {
    if (!vb::IsDate(fromDate) || !vb::IsDate(toDate) || fromDate == QLatin1String("  /  /    ")) return 0;
    const qint64 days = vb::DateDiff(QStringLiteral("d"), vb::CDate(fromDate), vb::CDate(toDate));
    // Leap days are not allowed for: 3650 days give 10, 364 give 0. Rounding goes downward, so a
    // second date one day before the first gives -1.
    return qint16(std::floor(double(days) / 365.0));
}

}  // namespace ar
