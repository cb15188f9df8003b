#pragma once
// One partitioned confinement whose every figure is worked out by hand below, for the tests
// of every reader that tells who owes what of a bill.
//
// Patient 770001 (DELA PAZ, MARIO SANTOS), admission 27701, admitted 11/05/2026, discharged
// 11/12/2026; the admission's own account is the company CO0770.
//
// Charges (dated 11/10/2026):
//   B5 ROOM AND BOARD      6,000.00
//   LB LABORATORY          2,345.75      hospital bill   8,345.75
//   MD D771 (REYES)        3,000.00
//   MD D772 (LIM)          1,500.00
//   MD without a doctor      700.00      doctors' fees   5,200.00      bill 13,545.75
//
// Partition, as the partition window saves it (the partition row, then one fee move per fee
// line shown on a partition, moved from the primary account):
//   primary CO0770 (company)   hospital 3,000.00  fees 2,500.00 (D771 1,800.00, no doctor 700.00)  5,500.00
//   1st     HMO077 (HMO)       hospital 4,000.00  fees 1,500.00 (all of D772, moved)             5,500.00
//   2nd     770001 (PERSONAL)  hospital 1,345.75  fees 1,200.00 (1,200.00 of D771, moved)        2,545.75
//                                                                                       together 13,545.75
// Receipts, allocated as the allocation window writes them:
//   OR770001  CO0770  11/20/2026  2,860.00: hospital CP 1,960.00 + WT 40.00; D771 FP 900.00 + tax 66 100.00
//   OR770002  770001  11/22/2026  1,200.00: hospital CP 500.00; D771 FP 700.00
//   OR770003  HMO077  11/25/2026  1,200.00: hospital CP 1,000.00, discount CD 250.00; D772 FP 200.00,
//                                            discount FD 300.00
//
// What each account owes (its share less what was paid, discounted or withheld in its name):
//   CO0770   hospital 3,000.00 - 1,960.00 - 40.00        = 1,000.00
//            D771     1,800.00 - 900.00 - 100.00         =   800.00
//            no doctor                                    =   700.00   fees 1,500.00   total 2,500.00
//   HMO077   hospital 4,000.00 - 1,000.00 - 250.00       = 2,750.00
//            D772     1,500.00 - 200.00 - 300.00         = 1,000.00   fees 1,000.00   total 3,750.00
//   770001   hospital 1,345.75 - 500.00                  =   845.75
//            D771     1,200.00 - 700.00                  =   500.00   fees   500.00   total 1,345.75
// Together: hospital 4,595.75 (8,345.75 - 3,750.00 credited), fees 3,000.00 (5,200.00 -
// 2,200.00), balance 7,595.75 = 2,500.00 + 3,750.00 + 1,345.75. Per doctor: D771 owes 1,300.00
// (800.00 + 500.00), D772 1,000.00, the fee without a doctor 700.00.
// Before the first receipt (as of 11/20/2026) every account owes its whole share.
#include "platform/db/Connection.h"

#include <QString>

#include <map>
#include <vector>

namespace ar::test {

namespace SharedBill {

inline const QString Admission = QStringLiteral("27701");
inline const QString HospNum = QStringLiteral("770001");
inline const QString PatientName = QStringLiteral("DELA PAZ, MARIO SANTOS");
inline const QString Company = QStringLiteral("CO0770");  // the primary paying account
inline const QString CompanyName = QStringLiteral("PASIG GLASS WORKS INC.");
inline const QString Hmo = QStringLiteral("HMO077");
inline const QString HmoName = QStringLiteral("SHIELD HEALTH HMO INC.");
inline const QString Personal = HospNum;  // the patient's own account
inline const QString DoctorReyes = QStringLiteral("D771");
inline const QString DoctorLim = QStringLiteral("D772");
inline const QString NoDoctor;  // the fee line that names no doctor
inline const QString CompanyReceipt = QStringLiteral("OR770001");
inline const QString PatientReceipt = QStringLiteral("OR770002");
inline const QString HmoReceipt = QStringLiteral("OR770003");
inline const QString CompanyInvoice = QStringLiteral("00077001");
inline const QString HmoInvoice = QStringLiteral("00077002");

// Amounts in centavos.
inline constexpr qint64 HospitalCharged = 834575;
inline constexpr qint64 FeesCharged = 520000;
inline constexpr qint64 HospitalOwed = 459575;
inline constexpr qint64 FeesOwed = 300000;
inline constexpr qint64 Balance = 759575;

// One paying account: its share from the partition and what it owes now.
struct AccountFigures {
    QString account;
    QString name;  // as the readers name it: the company, or "PERSONAL" for the patient's own
    bool primary = false;
    qint64 hospitalShare = 0, feeShare = 0;  // the partition's shares
    qint64 hospitalOwed = 0, feesOwed = 0, totalOwed = 0;
    std::map<QString, qint64> doctorShare;  // each doctor's fee it carries ("" the fee without a doctor)
    std::map<QString, qint64> doctorOwed;   // what it still owes of each; a doctor it does not carry is absent
};

// The three accounts, primary first, then the partitions in order.
const std::vector<AccountFigures>& Accounts();
const AccountFigures& Figures(const QString& account);

// The rows: the patient, the admission, the companies and doctors, the charges, the
// partition and its fee moves, the three receipts and their allocations, the invoices.
void Load(Connection& db);

}  // namespace SharedBill

// Money in centavos as the readers print it ("1,234.50").
QString CentavosText(qint64 centavos);

}  // namespace ar::test
