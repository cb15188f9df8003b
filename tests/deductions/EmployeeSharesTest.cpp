// Employees' money by the share rule: the salary-deduction list, its doctors' dialog and the
// employees' balances read what the employee's account owes of each bill, as the bill's own
// account or as a further account of its partition; a fee deduction on a fee another account
// carries is refused naming that account.
#include "DeductionsTestSupport.h"

#include "platform/db/DbError.h"

namespace ar::test {
namespace {

class EmployeeShares : public DeductionsTest {
protected:
    void SetUp() override {
        DeductionsTest::SetUp();
        // 27001 of EMP001: a hospital bill of 152.50, the fees of D001 1,000.00 and D004
        // 2,500.00. P0000201 of HMO001: 400.00. 27002 of EMP002: 1,500.00.
        db.Run(R"(
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status, isEmployee) VALUES ('CO0101', 'BATANGAS POWER CORP.', 'C', 'A', 0);
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D001', 'SANTIAGO', 'RAMON'), ('D004', 'CRUZ', 'LINDA');
UPDATE Billing..tbVelkMaster SET DcrDate = '01/05/2028 10:00';
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, DrCr) VALUES ('27001', 'MD', 'D001', 1000, 'P'),
    ('27001', 'MD', 'D004', 2500, 'P');
UPDATE Billing..tbBillDailyBill SET TransDate = '01/05/2028';
UPDATE Billing..tbBillOPDailyOut SET TransDate = '01/05/2028';
)");
    }

    // The partition stored with its fee moves, in one transaction, as the windows store it.
    void partition(const QString& row, const QString& moves = QString()) {
        db.Run("BEGIN TRAN\nEXEC Billing..sp_VELK_MultipleCompany " + row + "\n" + moves + "\nCOMMIT TRAN");
    }

    QString list() {
        db.Run("Billing..sp_VELK_ShowEmployeesUnpaidAccount_Ver2 '01/10/2028', '', 'E042'");
        QStringList out;
        for (Recordset rs = db.Execute("Billing..VELK_LoadForSalaryDeduction 'E042'"); !rs.Eof(); rs.MoveNext())
            out << rs.Text("IDNum") + " " + rs.Text("Employee") + " " + vb::Format(rs.Fields("HB"), "0.00") + "/" +
                       vb::Format(rs.Fields("MD"), "0.00");
        return out.join(", ");
    }
    QString balances() {
        QStringList out;
        for (Recordset rs = db.Execute("Billing..sp_VELK_RepEmployeesBalances '01/10/2028', ''"); !rs.Eof(); rs.MoveNext())
            out << vb::Trim(rs.Text("AccountNum")) + " " + rs.Text("IDNum") + " " + vb::Format(rs.Fields("Balance"), "0.00");
        return out.join(", ");
    }
    QString doctors(const QString& admission) {
        QStringList out;
        for (Recordset rs = db.Execute("Billing..VELK_LoadProfSalaryDeduction '" + admission + "', 'E042'"); !rs.Eof(); rs.MoveNext())
            out << rs.Text("ItemID") + " " + vb::Format(rs.Fields("MD"), "0.00");
        return out.join(", ");
    }
};

TEST_F(EmployeeShares, TheListTheDialogAndTheBalancesReadTheEmployeesShare) {
    const struct {
        const char* name;
        QString row;    // the partition stored, none when empty
        QString moves;  // its fee moves
        const char* list;
        const char* balances;
        const char* doctors;  // of 27001
    } cases[] = {
        {"no partition", {}, {}, "27001 DELA ROSA, MARIO 152.50/3500.00, 27002 VILLANUEVA, LIZA 1500.00/0.00",
         "EMP001 27001 3652.50, EMP002 27002 1500.00", "D001 1000.00, D004 2500.00"},
        // D004's fee given to CO0101: the employee owes the hospital bill and D001's fee.
        {"a fee given to a company",
         "'27001', 'EMP001', 'CO0101', '', '', '', '', 1152.50, 2500, 0, 0, 0, 0, 'E042', 152.50, 0, 0, 0, 0, 0, 1000, 2500, 0, 0, 0, 0",
         "EXEC Billing..sp_VELK_UpdateAccountProfessionalFees '27001', 'D004', 'CO0101', 'EMP001', 2500, 'E042'",
         "27001 DELA ROSA, MARIO 152.50/1000.00, 27002 VILLANUEVA, LIZA 1500.00/0.00",
         "EMP001 27001 1152.50, EMP002 27002 1500.00", "D001 1000.00"},
        // An employee who is a further account of another's bill: 300.00 of P0000201.
        {"an employee as a further account",
         "'P0000201', 'HMO001', 'EMP002', '', '', '', '', 100, 300, 0, 0, 0, 0, 'E042', 100, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0", {},
         "27001 DELA ROSA, MARIO 152.50/3500.00, 27002 VILLANUEVA, LIZA 1500.00/0.00, P0000201 VILLANUEVA, LIZA 300.00/0.00",
         "EMP001 27001 3652.50, EMP002 27002 1500.00, EMP002 P0000201 300.00", "D001 1000.00, D004 2500.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.Run("DELETE FROM Billing..tbVelkMultipleCompanyMaster");
        db.Run("DELETE FROM Billing..tbVelkProfFeeTransfer");
        if (!c.row.isEmpty()) partition(c.row, c.moves);
        EXPECT_EQ(list(), c.list);
        EXPECT_EQ(balances(), c.balances);
        EXPECT_EQ(doctors("27001"), c.doctors);
    }
}

// A fee deduction on a fee CO0101 carries is refused naming CO0101, nothing recorded; one on
// the employee's own fee is recorded and posted as the employee's payment, in its name.
TEST_F(EmployeeShares, AFeeDeductionOnAFeeAnotherAccountCarriesIsRefused) {
    partition("'27001', 'EMP001', 'CO0101', '', '', '', '', 1152.50, 2500, 0, 0, 0, 0, 'E042', 152.50, 0, 0, 0, 0, 0, 1000, 2500, 0, 0, 0, 0",
              "EXEC Billing..sp_VELK_UpdateAccountProfessionalFees '27001', 'D004', 'CO0101', 'EMP001', 2500, 'E042'");
    list();
    QString said;
    try {
        db.Execute("Billing..VELK_UpdateProfDeduction '27001', 'E042', 'D004', 500").Close();
    } catch (const DbError& e) {
        said = e.Description().section("\n\n", 0, 0);
    }
    EXPECT_EQ(said.toStdString(), "The fee of DR. CRUZ, LINDA (D004) on 27001 is carried by CO0101 in the bill's partition: EMP001 owes "
                                  "0.00 of it, and a salary deduction of 500.00 would be its payment on a fee another account carries.");
    EXPECT_EQ(db.Count("Billing..tbVelkProfSalaryDeduction"), 0);

    db.Execute("Billing..VELK_UpdateProfDeduction '27001', 'E042', 'D001', 400").Close();
    db.Execute("Billing..VELK_SaveProfSalaryDeduction 'E042'").Close();
    EXPECT_EQ(db.Scalar("SELECT AccountNum + ' ' + ItemID FROM Billing..tbBillDailyBill WHERE RevenueID = 'SF'").toString(), "EMP001 D001");
    EXPECT_EQ(doctors("27001"), "D001 600.00");
    db.Execute("Billing..sp_VELK_CheckPaidFees '27001'").Close();
}

// Fee deductions by the share rule, each the payment of the employee's account that carries its
// fee, worked out by hand from 27001 (EMP001's: hospital bill 152.50, D001 1,000.00, D004
// 2,500.00). Each case records and posts in order ("D001 400" records a deduction, "post" posts
// what is recorded, "sql:..." changes the bill between), then reads the salary-deduction lines
// posted (account, doctor, amount), the dialog, the list and the employees' balances.
//   - EMP001 primary and EMP002 a further account given D004: D001 400.00 is EMP001's payment,
//     D004 600.00 EMP002's; EMP001 owes 1,000.00 - 400.00 of D001, EMP002 2,500.00 - 600.00.
//   - A company, CO0101, given D004 and EMP002 given D001, EMP001 the primary: D004 is refused
//     naming CO0101 (neither employee carries any of it); D001 250.00 is EMP002's.
//   - One account with two fees: both deductions are EMP001's, 100.00 and 200.00.
//   - A correction after payment: D004 600.00 posted for EMP002, then -200.00 taken back from
//     EMP002, which owes 2,500.00 - 400.00.
//   - The partition changed between recording and posting (D004 given to CO0101 instead): the
//     post is refused naming CO0101, nothing is posted, the deduction is kept.
//   - A bill none of whose accounts is an employee's (P0000201, HMO001's): refused naming HMO001.
TEST_F(EmployeeShares, EachFeeDeductionIsThePaymentOfTheEmployeesAccountThatCarriesTheFee) {
    db.Run("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, DrCr, LGRP) VALUES ('SF', 'SALARY DEDUCTION - PROF. FEE', 'P', 'P')");
    const QString twoEmployees =
        "'27001', 'EMP001', 'EMP002', '', '', '', '', 1152.50, 2500, 0, 0, 0, 0, 'E042', 152.50, 0, 0, 0, 0, 0, 1000, 2500, 0, 0, 0, 0";
    const QString d004ToEmp002 = "EXEC Billing..sp_VELK_UpdateAccountProfessionalFees '27001', 'D004', 'EMP002', 'EMP001', 2500, 'E042'";
    const QString companyAndEmployee =
        "'27001', 'EMP001', 'CO0101', 'EMP002', '', '', '', 152.50, 2500, 1000, 0, 0, 0, 'E042', 152.50, 0, 0, 0, 0, 0, 0, 2500, 1000, 0, 0, 0";
    const QString companyMoves = "EXEC Billing..sp_VELK_UpdateAccountProfessionalFees '27001', 'D004', 'CO0101', 'EMP001', 2500, 'E042'\n"
                                 "EXEC Billing..sp_VELK_UpdateAccountProfessionalFees '27001', 'D001', 'EMP002', 'EMP001', 1000, 'E042'";
    const char* const carriedByCO0101 = "The fee of DR. CRUZ, LINDA (D004) on 27001 is carried by CO0101 in the bill's partition: ";
    const struct {
        const char* name;
        QString row, moves;  // the partition stored with its fee moves, none when empty
        QStringList steps;
        QString refusal;  // the first refusal said, "" none
        const char* posted;
        const char* doctors;
        const char* list;
        const char* balances;
        int kept;  // deductions recorded and not posted after the steps
    } cases[] = {
        {"two employees, each carrying a fee", twoEmployees, d004ToEmp002, {"D001 400", "D004 600", "post"}, "",
         "EMP001 D001 400.00, EMP002 D004 600.00", "D001 600.00, D004 1900.00",
         "27001 DELA ROSA, MARIO 152.50/600.00, 27001 VILLANUEVA, LIZA 0.00/1900.00, 27002 VILLANUEVA, LIZA 1500.00/0.00",
         "EMP001 27001 752.50, EMP002 27001 1900.00, EMP002 27002 1500.00", 0},
        {"a fee of a company's account", companyAndEmployee, companyMoves, {"D004 100", "D001 250", "post"},
         QString(carriedByCO0101) + "EMP001, EMP002 owe 0.00 of it, and a salary deduction of 100.00 would be its payment on a fee "
                                    "another account carries.",
         "EMP002 D001 250.00", "D001 750.00",
         "27001 DELA ROSA, MARIO 152.50/0.00, 27001 VILLANUEVA, LIZA 0.00/750.00, 27002 VILLANUEVA, LIZA 1500.00/0.00",
         "EMP001 27001 152.50, EMP002 27001 750.00, EMP002 27002 1500.00", 0},
        {"one account carrying two fees", {}, {}, {"D001 100", "D004 200", "post"}, "", "EMP001 D001 100.00, EMP001 D004 200.00",
         "D001 900.00, D004 2300.00", "27001 DELA ROSA, MARIO 152.50/3200.00, 27002 VILLANUEVA, LIZA 1500.00/0.00",
         "EMP001 27001 3352.50, EMP002 27002 1500.00", 0},
        {"a correction after payment", twoEmployees, d004ToEmp002, {"D004 600", "post", "D004 -200", "post"}, "",
         "EMP002 D004 600.00, EMP002 D004 -200.00", "D001 1000.00, D004 2100.00",
         "27001 DELA ROSA, MARIO 152.50/1000.00, 27001 VILLANUEVA, LIZA 0.00/2100.00, 27002 VILLANUEVA, LIZA 1500.00/0.00",
         "EMP001 27001 1152.50, EMP002 27001 2100.00, EMP002 27002 1500.00", 0},
        {"the partition changed before posting", twoEmployees, d004ToEmp002,
         {"D004 600",
          "sql:DELETE FROM Billing..tbVelkMultipleCompanyMaster\nDELETE FROM Billing..tbVelkProfFeeTransfer\nBEGIN TRAN\n"
          "EXEC Billing..sp_VELK_MultipleCompany '27001', 'EMP001', 'CO0101', '', '', '', '', 1152.50, 2500, 0, 0, 0, 0, 'E042', 152.50, "
          "0, 0, 0, 0, 0, 1000, 2500, 0, 0, 0, 0\n"
          "EXEC Billing..sp_VELK_UpdateAccountProfessionalFees '27001', 'D004', 'CO0101', 'EMP001', 2500, 'E042'\nCOMMIT TRAN",
          "post"},
         QString(carriedByCO0101) + "EMP001 owes 0.00 of it, and a salary deduction of 600.00 would be its payment on a fee another "
                                    "account carries.",
         "", "D001 1000.00, D004 0.00", "27001 DELA ROSA, MARIO 152.50/1000.00, 27002 VILLANUEVA, LIZA 1500.00/0.00",
         "EMP001 27001 1152.50, EMP002 27002 1500.00", 1},
        {"a bill of no employee's account", {}, {}, {"D001 100 P0000201", "post"},
         "The fee of DR. SANTIAGO, RAMON (D001) on P0000201 is carried by HMO001, the bill's account: no employee's account of the bill "
         "owes any of it, and a salary deduction of 100.00 would be its payment on a fee another account carries.",
         "", "D001 1000.00, D004 2500.00", "27001 DELA ROSA, MARIO 152.50/3500.00, 27002 VILLANUEVA, LIZA 1500.00/0.00",
         "EMP001 27001 3652.50, EMP002 27002 1500.00", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.Run("DELETE FROM Billing..tbVelkMultipleCompanyMaster");
        db.Run("DELETE FROM Billing..tbVelkProfFeeTransfer");
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID = 'SF'");
        db.Run("DELETE FROM Billing..tbVelkProfSalaryDeduction");
        if (!c.row.isEmpty()) partition(c.row, c.moves);
        list();  // the list is made first, as the window makes it before the dialog opens
        QString said;
        for (const QString& step : c.steps) {
            try {
                if (step == "post")
                    db.Execute("Billing..VELK_SaveProfSalaryDeduction 'E042'").Close();
                else if (step.startsWith("sql:"))
                    db.Run(step.mid(4));
                else
                    db.Execute("Billing..VELK_UpdateProfDeduction '" + (step.count(' ') > 1 ? step.section(' ', 2, 2) : "27001") +
                               "', 'E042', '" + step.section(' ', 0, 0) + "', " + step.section(' ', 1, 1))
                        .Close();
            } catch (const DbError& e) {
                if (said.isEmpty()) said = e.Description();
            }
        }
        EXPECT_EQ(said, c.refusal);
        QStringList posted;
        for (Recordset rs = db.Execute("SELECT AccountNum, ItemID, Amount FROM Billing..tbBillDailyBill WHERE RevenueID = 'SF' ORDER BY LineID");
             !rs.Eof(); rs.MoveNext())
            posted << vb::Trim(rs.Text("AccountNum")) + " " + rs.Text("ItemID") + " " + vb::Format(rs.Fields("Amount"), "0.00");
        EXPECT_EQ(posted.join(", "), c.posted);
        // A refused post forgets nothing it was asked to post.
        EXPECT_EQ(db.Count("Billing..tbVelkProfSalaryDeduction"), c.kept);
        EXPECT_EQ(doctors("27001"), c.doctors);
        EXPECT_EQ(list(), c.list);
        EXPECT_EQ(balances(), c.balances);
        db.Execute("Billing..sp_VELK_CheckPaidFees '27001'").Close();
    }
}

}  // namespace
}  // namespace ar::test
