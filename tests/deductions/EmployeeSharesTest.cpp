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

}  // namespace
}  // namespace ar::test
