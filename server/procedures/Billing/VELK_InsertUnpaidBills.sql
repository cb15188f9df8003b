-- Sets aside, under the clerk's employee code, the unpaid bills of an account for interest
-- charging: each admission or visit of the account ("PERSONAL": the patients' own
-- accounts) discharged within the period whose lines leave a balance, included at first.
-- The clerk's earlier set is replaced.
-- What an account owes of a bill is its own part (sp_VELK_FillPayerFigures): a bill
-- partitioned among several accounts is set aside for each with that account's share, and
-- under "PERSONAL" with the patient's own part.
CREATE PROCEDURE VELK_InsertUnpaidBills
    @AccountNum varchar(20),
    @EmployeeCode varchar(20),
    @StartDate varchar(30),
    @EndDate varchar(30)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    CREATE TABLE #PayerFigures (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospitalBill money,
        ProfFee money, Payments money, Adjustments money, HospOwed money, FeeOwed money, Balance money)
    -- The period's admissions the account pays, whole or in part (every partitioned one for
    -- "PERSONAL": the patient's own part is a slot of its own or what the others leave).
    INSERT INTO #ShareAdmissions (IDNum)
    SELECT v.IDNum FROM tbVelkMaster v
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    WHERE v.DcrDate >= Convert(datetime, @StartDate) AND v.DcrDate <= Convert(datetime, @EndDate)
      AND ((@AccountNum = 'PERSONAL' AND c.AccountNum IS NULL) OR v.PayingAccount = @AccountNum
           OR (@AccountNum = 'PERSONAL' AND v.IDNum IN (SELECT p.IDNum FROM tbVelkMultipleCompanyMaster p))
           OR v.IDNum IN (SELECT b.IDNum FROM vwVelkBillPayers b WHERE b.AccountNum = @AccountNum))
    EXEC sp_VELK_FillPayerFigures
    BEGIN TRANSACTION
    DELETE FROM tbVelkUnpaidBills WHERE EmployeeCode = @EmployeeCode
    INSERT INTO tbVelkUnpaidBills (EmployeeCode, HospNum, IDNum, PxName, Amount, Include)
    SELECT @EmployeeCode, v.HospNum, v.IDNum,
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))),
        f.Balance, 'Y'
    FROM #PayerFigures f
    JOIN tbVelkMaster v ON v.IDNum = f.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = f.AccountNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE f.Balance > 0
      AND ((@AccountNum = 'PERSONAL' AND c.AccountNum IS NULL) OR f.AccountNum = @AccountNum)
    COMMIT TRANSACTION
    DROP TABLE #PayerFigures
    DROP TABLE #ShareAdmissions
END
