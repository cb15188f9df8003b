#pragma once
// Payroll-deduction schedules without a window: the payroll dates, the figures of a
// schedule row, the conflict check and the save of a batch of schedules, as the schedule
// window and the adjustment window use them. Every statement runs on the shared connection.
//
// The payroll pays on the 15th and on the last day of each month; a schedule's period
// ends on such a date.
#include "platform/vb/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace ar {

class Connection;

// ---- payroll dates ----------------------------------------------------------------------

// The statement that answers the next payroll date by the server's clock: the last day of
// the month after the 15th, else the 15th.
QString DefaultPayrollDateStatement();
// The statement of the end-date check: for a day above 15 the last day of the date's
// month, for any other day the day's number.
QString PayrollDateStatement(const QDate& date);
// Runs the first statement: the default payroll date (no time of day).
QDate LoadDefaultPayrollDate();
// Runs the second statement: true for the 15th and the last day of a month.
bool IsPayrollDate(const QDate& date);

enum class EndDateCheck { Accepted, NotPayrollDate, BeforeDefault };
// The end of a period: on or after the default it must be a payroll date; before the
// default it is refused (IsPayrollDate is not asked then).
EndDateCheck CheckEndDate(const QDate& endDate, const QDate& defaultDate);

inline const QString kNotPayrollDateMessage = QStringLiteral(
    "You can only input every 15th of the Month or every end of the Month. Please verify your Date Entry before proceeding!");
inline const QString kInvalidEndDateMessage = QStringLiteral("Invalid Date. Please verify your Date Entry before proceeding!");

// ---- figures -----------------------------------------------------------------------------

// A figure as the windows show it: two decimals, rounded, no grouping ("0.00"), exact at any
// size (a total of figures in ten-thousandths, past money's range included).
QString TwoDecimals(const Currency& value);
QString TwoDecimals(__int128 units);
// An amount granted typed into a cell, read whole and exactly ("1,500" is 1500), as its
// cell's rule took it; 0 for a text the rule refuses.
Currency GrantedValue(const QString& text);
// The number of payments a cell holds, or none when it holds no whole number above zero (0,
// empty, "2.5", "3X"): such a count gives no amortization and cannot be saved.
std::optional<double> PaymentCount(const QString& text);
// The amount granted divided by the number of payments, "0.00"; empty without a count.
QString AmortizationText(const QString& granted, const QString& payments);

// The check of a listed figure before a save: the message naming the figure's box or column
// and the row's employee ID ("You are not allowed to save zero in Amortization for employee
// 00123."), or empty text when the figure is above zero.
QString FigureRefusal(double value, const QString& field, const QString& employeeId);

// ---- schedules ---------------------------------------------------------------------------

// One schedule as the grid row holds it (the cells' texts).
struct ScheduleRow {
    int row = 0;            // grid row, for the window to go back to
    QString accountCode;    // the employee's account code
    QString employeeId;
    QString employeeName;
    QString idNum;          // admission number
    QString patientName;
    QString amountGranted;
    QString payments;
    QString amortization;
};

// The statement that finds a schedule of the same admission and employee that starts on
// `start`, or whose period overlaps `start` to `end` while fewer deductions were made in it
// than its payments: one salary would otherwise repay one bill twice.
QString ConflictStatement(const ScheduleRow& row, const QDate& start, const QDate& end);

// The save procedure's statement for one row (the user read at the time of the call).
QString SaveStatement(const ScheduleRow& row, const QDate& start, const QDate& end, const QString& user,
                      const QString& entryDate);

// The schedules the conflict statement finds, earliest first, with their periods
// (DateStart, DateEnd).
QString ClashingSchedulesStatement(const ScheduleRow& row, const QDate& start, const QDate& end);

// The message of a conflict of a row, quoting the period of the schedule it clashes with.
QString ConflictMessage(const ScheduleRow& row, const QDate& start, const QDate& end);

// A schedule grants no more than the admission owes: the part of its bill salary deduction
// repays (Billing.dbo.fn_ComputeHospitalBillForDeduction), as it stands on the connection
// given. Of a running schedule only what is left to deduct must fit: what the payroll
// already deducted on it (`deducted`) is off the amount granted, as it is off what the
// admission owes now. Empty when it fits (equal fits), else the refusal naming the figures.
QString GrantedAboveOwedRefusal(Connection& db, const QString& idNum, const Currency& amountGranted, const Currency& deducted = {});

// What the payroll has deducted so far under one schedule (its sequence number): the
// deductions of its admission and employee in its period.
Currency DeductedUnderSchedule(Connection& db, const QString& sequenceNum);

// What the save of a batch came to.
struct BatchSave {
    enum Outcome { Saved, Conflict, Refused, Failed } outcome = Saved;
    int conflictIndex = -1;  // the row, as an index into the batch, that conflicts or is refused
    QDate clashStart;        // the period of the schedule it clashes with
    QDate clashEnd;
    QString failure;         // the failure's text
};

// Saves the batch in one transaction: every row is checked against the schedules on the
// server and against the rows before it in the batch (the same admission and employee),
// and its amount granted against what the admission owes (the refusal in `failure`), then
// every row is saved. A conflict, a refusal or a failure rolls everything back.
BatchSave SaveSchedules(const QList<ScheduleRow>& rows, const QDate& start, const QDate& end);

}  // namespace ar
