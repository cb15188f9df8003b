/*
 * Checks payroll-deduction periods and figures and saves a batch of schedules as a single
 * transaction. Period checks ask the database for the payroll date, while amounts are worked out
 * in whole ten-thousandths of a peso-style currency unit instead of floating point. SaveSchedules
 * brings the parts together: it looks for clashing schedules, then for grants above what is owed,
 * and only then writes the rows. The text builders and refusal functions are separate, and an
 * empty refusal means the figure passes.
 */
#include "deductions/PayrollSchedule.h"

#include "platform/db/FailedSave.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"
#include "shell/NumberBox.h"
#include "shell/modStartup.h"

#include <QMetaType>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace ar {

namespace {

// Month first with leading zeros, so 5 March starts 03/05. The same form serves the statements,
// the messages and the day comparison.
QString sqlDate(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

// Tells which branch of the payroll-date statement answered: a date for the month end, a plain
// number for the first half.
bool isDateValue(const QVariant& value) {
    const int type = value.metaType().id();
    return type == QMetaType::QDate || type == QMetaType::QDateTime;
}

}  // namespace

// After the 15th this gives the last day of the current month, found as the first of the next
// month less one day; up to and including the 15th it gives the 15th. On 20 April the answer is 30
// April, on 9 April it is 15 April. The day is the server's, not the workstation's.
QString DefaultPayrollDateStatement() {
    return QStringLiteral("If day(getdate()) > 15") + " begin" +
           " select DATEADD(mm,datediff(month,0,getdate())+1,0)-1 PayrollDate" + " end" + " else" + " begin" +
           " SELECT CONVERT(DATETIME,CONVERT(VARCHAR(6),GETDATE(),112)+'15',112) PayrollDate" + " end";
}

QString PayrollDateStatement(const QDate& date) {
    const QString d = sqlDate(date);
    return "If day('" + d + "') > 15" + " begin" + " select DATEADD(mm,datediff(month,0,'" + d + "') +1,0)-1 PayrollDate" +
           " end" + " else" + " begin" + " SELECT day('" + d + "') PayrollDate" + " end";
}

// An empty answer gives a null date.
QDate LoadDefaultPayrollDate() {
    Recordset rs = SQLConnection()->Execute(DefaultPayrollDateStatement());
    const QDate date = rs.Eof() ? QDate() : vb::CDate(rs.Fields(QStringLiteral("PayrollDate"))).date();
    rs.Close();
    return date;
}

// Accepts the 15th and the last day of a month only. 30 April passes; 30 March is compared with 31
// March and fails; the 10th comes back as 10, which is not 15.
bool IsPayrollDate(const QDate& date) {
    Recordset rs = SQLConnection()->Execute(PayrollDateStatement(date));
    if (rs.Eof()) return false;
    const QVariant value = rs.Fields(QStringLiteral("PayrollDate"));
    rs.Close();
    // The 15th comes back as its day number, any later day as the last day of its month.
    if (isDateValue(value)) return sqlDate(vb::CDate(value).date()) == sqlDate(date);
    return vb::Val(vb::CStr(value)) == 15;
}

// The default date is the earliest end allowed, and that test comes first because it needs no
// query. An end equal to the default still has to be a payroll date.
EndDateCheck CheckEndDate(const QDate& endDate, const QDate& defaultDate) {
    if (endDate < defaultDate) return EndDateCheck::BeforeDefault;
    return IsPayrollDate(endDate) ? EndDateCheck::Accepted : EndDateCheck::NotPayrollDate;
}

// Units are ten-thousandths, so 1,234.50 is held as 12345000.
QString TwoDecimals(__int128 units) { return MoneyFigures::AmountText(units, false); }

QString TwoDecimals(const Currency& value) { return TwoDecimals(__int128(value.units())); }

// Text that cannot be read as money counts as zero here; amountArgument is the strict counterpart
// that refuses it.
Currency GrantedValue(const QString& text) { return TypedMoney(text).value_or(Currency()); }

std::optional<double> PaymentCount(const QString& text) {
    // Read whole as the count's rule reads it ("1,000" is a thousand payments).
    if (vb::Trim(text).isEmpty()) return std::nullopt;
    const std::optional<QString> plain = TypedNumberText(text);
    // Nine digits at most keeps the number within an int. Signs and decimals do not match, so
    // "2.5" and "-3" give no count, and zero is turned away below.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!plain || !digits.match(*plain).hasMatch()) return std::nullopt;
    const int count = plain->toInt();
    if (count <= 0) return std::nullopt;
    return count;
}

QString AmortizationText(const QString& granted, const QString& payments) {
    const std::optional<double> count = PaymentCount(payments);
    if (!count) return {};
    // On the exact amount, to the centavo (a half away from zero): through a double a large
    // grant's centavos would change.
    const __int128 units = GrantedValue(granted).units();
    // One centavo is 100 units, so dividing by 100 times the count gives whole centavos per
    // payment. 1,000.00 over 3 is 10000000 / 300 = 33333 with 100 left over, hence 333.33; 100.01
    // over 2 is 1000100 / 200 = 5000 with 100 left over, exactly half, hence 50.01.
    const __int128 divisor = __int128(100) * qint64(*count);
    __int128 cents = units / divisor;
    const __int128 rest = units % divisor;
    if (2 * (rest < 0 ? -rest : rest) >= divisor) cents += units < 0 ? -1 : 1;
    return TwoDecimals(cents * 100);
}

// An empty string means the figure is accepted. Zero and negative figures get different wording,
// and the employee is named only when the number is not blank.
QString FigureRefusal(double value, const QString& field, const QString& employeeId) {
    if (value > 0) return {};
    const QString employee = vb::Trim(employeeId).isEmpty() ? QString() : " for employee " + vb::Trim(employeeId);
    return (value == 0 ? "You are not allowed to save zero in " : "You are not allowed to save a negative figure in ") + field + employee + ".";
}

// The schedules on file that a new one of the period would clash with, selecting `columns`.
// Any overlap counts, not only a period holding the new start: a new schedule that starts
// before an open one and ends inside it would deduct the same bill twice.
static QString clashingSchedules(const QString& columns, const ScheduleRow& row, const QDate& start, const QDate& end) {
    const QString s = sqlDate(start);
    const QString e = sqlDate(end);
    const QString c2 = EscapeQuotes(row.employeeId);
    const QString c4 = EscapeQuotes(row.idNum);
    // The same start date always clashes. Any other overlap clashes only while the schedule on
    // file is open, that is while fewer deductions fall inside its period than its Payments. With
    // 6 payments and 4 deducted, an overlapping period is refused; once 6 are deducted, only the
    // same start date is.
    return "select " + columns + " from Billing..tbPayrollDeduct" + " where IDNum = '" + c4 + "' and EmpNum = '" + c2 + "'" +
           " and ('" + s + "' = DateStart" + " OR (DateStart <= '" + e + "' and DateEnd >= '" + s + "' and" +
           " (Select count(1) from Payroll..tbhsalarydeduction where IDnum= '" + c4 + "' and empnum='" + c2 +
           "' and Payrolldate Between DateStart and DateEnd) < Payments))";
}

QString ConflictStatement(const ScheduleRow& row, const QDate& start, const QDate& end) {
    return clashingSchedules(QStringLiteral("1"), row, start, end);
}

// Uses the same condition as ConflictStatement, so the two agree on what clashes; the ordering
// puts the earliest schedule first, and that is the one SaveSchedules reports.
QString ClashingSchedulesStatement(const ScheduleRow& row, const QDate& start, const QDate& end) {
    return clashingSchedules(QStringLiteral("DateStart, DateEnd"), row, start, end) + " order by DateStart, DateEnd";
}

// An amount of the row as the procedure is handed it: the figure the rule read, in "0.00"
// form ("1,500" is 1500.00), never the cell's text.
static QString amountArgument(const QString& text, const QString& field) {
    // Throwing stops the save: inside SaveSchedules the exception rolls back the whole batch and
    // its text becomes the failure shown.
    const std::optional<Currency> value = TypedMoney(text);
    if (!value) throw std::runtime_error(NumberRefusal(text, field, AmountCellRule()).toStdString());
    return TwoDecimals(*value);
}

// The argument order is the procedure's and must not be changed. The period is sent twice, and the
// three figures are converted before the text is put together, so an unreadable one throws before
// anything is executed.
QString SaveStatement(const ScheduleRow& row, const QDate& start, const QDate& end, const QString& user,
                      const QString& entryDate) {
    const QString a4 = sqlDate(start);
    const QString a5 = sqlDate(end);
    const QString granted = amountArgument(row.amountGranted, QStringLiteral("Amount Granted"));
    const QString payments = FigureArgument(row.payments, QStringLiteral("Payment"));
    const QString amortization = amountArgument(row.amortization, QStringLiteral("Amortization"));
    return QStringLiteral("BILLING..sp_Velk_SavePayrollDeduct ") + " '" + EscapeQuotes(row.idNum) + "', '" + EscapeQuotes(row.employeeId) + "', '" +
           "604" + "' , " + " '" + a4 + "', '" + a5 + "' , " + " '" + granted + "', '" + payments + "', '" + amortization + "', " + " '" + a4 + "', '" + a5 + "', " + " '" + EscapeQuotes(user) + "', '" + EscapeQuotes(row.employeeName) +
           "','" + EscapeQuotes(row.accountCode) + "','" + EscapeQuotes(row.patientName) + "', '" + EscapeQuotes(entryDate) + "'";
}

// Meant for display, so the names are not quote-escaped as they are in the statements.
QString ConflictMessage(const ScheduleRow& row, const QDate& start, const QDate& end) {
    return "There is already a preparation made for '" + row.idNum + "' '" + row.patientName + "' between '" + sqlDate(start) +
           "' and '" + sqlDate(end) + "'";
}

// Compares what is still to be deducted, not the full grant, with what is owed. With 5,000 granted
// and 2,000 deducted, 3,000 is left: it passes against 3,500 owed and is refused against 2,500.
// Equality passes.
QString GrantedAboveOwedRefusal(Connection& db, const QString& idNum, const Currency& granted, const Currency& deducted) {
    Recordset rs = db.Execute("Select Billing.dbo.fn_ComputeHospitalBillForDeduction('" + EscapeQuotes(vb::Trim(idNum)) + "') as Owed");
    const QVariant owedValue = rs.Eof() ? QVariant() : rs.Fields(QStringLiteral("Owed"));
    rs.Close();
    // No row or a null answer counts as nothing owed, so any positive remainder is then refused.
    const Currency owed = owedValue.isValid() && !owedValue.isNull() ? vb::CCur(owedValue) : Currency();
    const Currency left = granted - deducted;
    if (left <= owed) return {};
    const auto money = [](const Currency& value) { return vb::Format(value, QStringLiteral("#,##0.00")); };
    if (deducted == Currency())
        return "The amount granted for " + vb::Trim(idNum) + ", " + money(granted) + ", is above what the account owes, " +
               money(owed) + ". Please lower the amortization or the number of payments.";
    return "What is left to deduct for " + vb::Trim(idNum) + ", " + money(left) + " (" + money(granted) + " granted less " +
           money(deducted) + " deducted), is above what the account owes, " + money(owed) +
           ". Please lower the amortization or the number of payments.";
}

// Salary deductions are matched by patient number, employee number and a payroll date within the
// schedule's period, both ends included. No match gives zero.
Currency DeductedUnderSchedule(Connection& db, const QString& sequenceNum) {
    Recordset rs = db.Execute(
        "Select IsNull(Sum(s.Amount), 0) as Deducted From Billing..tbPayrollDeduct p"
        " Join Payroll..tbhsalarydeduction s On s.IDnum = p.IDNum And s.empnum = p.EmpNum And s.Payrolldate Between p.DateStart And p.DateEnd"
        " Where p.SequenceNum = '" + EscapeQuotes(vb::Trim(sequenceNum)) + "'");
    const QVariant value = rs.Eof() ? QVariant() : rs.Fields(QStringLiteral("Deducted"));
    rs.Close();
    return value.isValid() && !value.isNull() ? vb::CCur(value) : Currency();
}

// All or nothing: each row is checked before the first is written, and one bad row undoes the
// batch. conflictIndex points at the offending row for both a conflict and a refusal.
BatchSave SaveSchedules(const QList<ScheduleRow>& rows, const QDate& start, const QDate& end) {
    BatchSave result;
    ConnectionPtr connection = SQLConnection();
    // Begun outside the try, so a failure to begin goes to the caller instead of into a rollback
    // of a transaction that never started.
    connection->BeginTrans();
    try {
        for (int i = 0; i < rows.size(); ++i) {
            bool conflict = false;
            // The database cannot show a repeat within the batch, as none of its rows is written
            // yet. Patient and employee must both match, ignoring case and outer blanks; the same
            // patient under another employee is no repeat.
            for (int earlier = 0; earlier < i && !conflict; ++earlier)
                conflict = vb::Trim(rows[earlier].idNum).compare(vb::Trim(rows[i].idNum), Qt::CaseInsensitive) == 0 &&
                           vb::Trim(rows[earlier].employeeId).compare(vb::Trim(rows[i].employeeId), Qt::CaseInsensitive) == 0;
            // A row repeating an earlier one of the batch clashes with the batch's own period.
            QDate clashStart = start, clashEnd = end;
            if (!conflict) {
                Recordset rs = connection->Execute(ConflictStatement(rows[i], start, end));
                conflict = !rs.Eof();
                rs.Close();
                if (conflict) {
                    // The clerk is told the period of the schedule already on file, not the
                    // one just typed.
                    Recordset clash = connection->Execute(ClashingSchedulesStatement(rows[i], start, end));
                    // If the second read finds nothing, the typed period stays in the result.
                    if (!clash.Eof()) {
                        clashStart = clash.Fields(QStringLiteral("DateStart")).toDate();
                        clashEnd = clash.Fields(QStringLiteral("DateEnd")).toDate();
                    }
                    clash.Close();
                }
            }
            if (conflict) {
                connection->RollbackTrans();
                result.outcome = BatchSave::Conflict;
                result.conflictIndex = i;
                result.clashStart = clashStart;
                result.clashEnd = clashEnd;
                return result;
            }
        }
        // Runs after the clash loop has finished, so a clash in any row is reported ahead of an
        // excessive grant. Nothing is deducted yet under a new schedule, so the full grant is
        // compared.
        for (int i = 0; i < rows.size(); ++i) {
            const QString refusal = GrantedAboveOwedRefusal(*connection, rows[i].idNum, GrantedValue(rows[i].amountGranted));
            if (refusal.isEmpty()) continue;
            connection->RollbackTrans();
            result.outcome = BatchSave::Refused;
            result.conflictIndex = i;
            result.failure = refusal;
            return result;
        }
        // The entry is made under the signed-in user's employee code, or the global code when
        // there is no current user object.
        for (const ScheduleRow& row : rows)
            connection->Execute(SaveStatement(row, start, end, gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode, gCurDate));
        connection->CommitTrans();
    } catch (const std::exception& e) {
        // The rollback comes before the result is filled in, so a batch reported as failed has
        // already been through it.
        RollbackFailedSave(*connection);
        result.outcome = BatchSave::Failed;
        result.failure = ErrorDescription(e);
    }
    return result;
}

}  // namespace ar
