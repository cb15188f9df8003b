-- The paying accounts among which an admission's or visit's bill was partitioned: the
-- primary account first, then accounts 1 to 5, each with its share, its name ("PERSONAL"
-- for an account without a row in the accounts file, such as the patient's own) and the
-- invoice it was billed under (empty when none), and the hospital-bill and professional-fee
-- parts of its share. No row when the bill was never partitioned.
CREATE PROCEDURE sp_VELK_LoadMultipleCompanies_Ver2
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT a.IsPrimary, a.AccountNum, a.Amount, IsNull(c.Company, 'PERSONAL') AS Company,
        dbo.fnGetInvoiceNum(@IDNum, a.AccountNum) AS Invoice,
        a.HospBill, a.ProfFee
    FROM (
        SELECT 0 AS Slot, 1 AS IsPrimary, PrimaryAccount AS AccountNum, PrimaryAccountAmount AS Amount,
                HospBillPrimary AS HospBill, ProfFeePrimary AS ProfFee
            FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
        UNION ALL SELECT 1, 0, Account1, Account1Amount, HospBill1, ProfFee1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
        UNION ALL SELECT 2, 0, Account2, Account2Amount, HospBill2, ProfFee2 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
        UNION ALL SELECT 3, 0, Account3, Account3Amount, HospBill3, ProfFee3 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
        UNION ALL SELECT 4, 0, Account4, Account4Amount, HospBill4, ProfFee4 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
        UNION ALL SELECT 5, 0, Account5, Account5Amount, HospBill5, ProfFee5 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    ) a
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = a.AccountNum
    WHERE IsNull(a.AccountNum, '') <> ''
    ORDER BY a.Slot
END
