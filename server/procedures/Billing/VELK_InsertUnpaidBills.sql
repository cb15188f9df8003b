-- Sets aside, under the clerk's employee code, the unpaid bills of an account for interest
-- charging: each admission or visit of the account ("PERSONAL": the patients' own
-- accounts) discharged within the period whose lines leave a balance, included at first.
-- The clerk's earlier set is replaced.
CREATE PROCEDURE VELK_InsertUnpaidBills
    @AccountNum varchar(20),
    @EmployeeCode varchar(20),
    @StartDate varchar(30),
    @EndDate varchar(30)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    -- Only the lines of the account's admissions of the period, through each line table's
    -- index of admissions, gathered first and summed after.
    SELECT l.IDNum, l.Balance
    INTO #UnpaidLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT v.IDNum FROM tbVelkMaster v
                      LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
                      WHERE v.DcrDate >= Convert(datetime, @StartDate) AND v.DcrDate <= Convert(datetime, @EndDate)
                        AND ((@AccountNum = 'PERSONAL' AND c.AccountNum IS NULL) OR v.AccountNum = @AccountNum))
    BEGIN TRANSACTION
    DELETE FROM tbVelkUnpaidBills WHERE EmployeeCode = @EmployeeCode
    INSERT INTO tbVelkUnpaidBills (EmployeeCode, HospNum, IDNum, PxName, Amount, Include)
    SELECT @EmployeeCode, v.HospNum, v.IDNum,
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))),
        b.Balance, 'Y'
    FROM tbVelkMaster v
    JOIN (SELECT IDNum, Sum(Balance) AS Balance FROM #UnpaidLines GROUP BY IDNum) b ON b.IDNum = v.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE v.DcrDate >= Convert(datetime, @StartDate) AND v.DcrDate <= Convert(datetime, @EndDate) AND b.Balance > 0
      AND ((@AccountNum = 'PERSONAL' AND c.AccountNum IS NULL) OR v.AccountNum = @AccountNum)
    COMMIT TRANSACTION
    DROP TABLE #UnpaidLines
END
