-- The doctors of an admission or visit with a fee balance left, for a deposit to be
-- applied to: the doctor's code, name and balance. The deposit and the fee payments the
-- application writes name no paying account, so the share rule counts them with the bill's
-- primary account: of a bill partitioned among several accounts, the balance is what the
-- primary account may still be paid of each doctor's fee
-- (sp_VELK_FillAdmissionShareDoctorsOfLines, as the allocation window offers an account
-- its doctors), not the fees moved to the other accounts; a bill never partitioned owes
-- each doctor's whole balance. The deposit and what was moved of it to the fees ("DP",
-- "AF") are left out of the lines the rule reads: the deposit is what is being applied, and
-- counted, a deposit left beyond the hospital bill would settle the fees first as it does in
-- the bill's balance, and nothing would be offered. A fee charged without a doctor is not
-- offered: the application writes its lines under a doctor's code.
CREATE PROCEDURE sp_Velk_LoadApplyToPF_Admission
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #ApplyOwed (DoctorID varchar(20), Owed money)
    IF EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum)
    BEGIN
        CREATE TABLE #ShareAdmissions (IDNum varchar(10))
        INSERT INTO #ShareAdmissions (IDNum) VALUES (@IDNum)
        CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money,
            ProfFee money)
        CREATE TABLE #AdmissionShareDoctors (IDNum varchar(10), AccountNum varchar(20), DoctorID varchar(20), ProfFee money,
            Payable money)
        SELECT l.IDNum, l.AccountNum, l.OfAccount, l.Paid AS IsPaid, l.HospitalAmount, l.FeeAmount, l.Side, l.DoctorID, CAST(NULL AS int) AS OwnerSlot
        INTO #ShareLines
        FROM vwVelkLedgerLines l
        WHERE l.IDNum = @IDNum AND IsNull(l.RevenueID, '') NOT IN ('DP', 'AF')
        EXEC sp_VELK_FillAdmissionSharesOfLines
        EXEC sp_VELK_FillAdmissionShareDoctorsOfLines
        INSERT INTO #ApplyOwed (DoctorID, Owed)
        SELECT s.DoctorID, Sum(s.Payable)
        FROM #AdmissionShareDoctors s
        JOIN #AdmissionShares p ON p.IDNum = s.IDNum AND p.AccountNum = s.AccountNum AND p.Slot = 0
        WHERE IsNull(s.DoctorID, '') <> ''
        GROUP BY s.DoctorID
        DROP TABLE #ShareLines
        DROP TABLE #AdmissionShareDoctors
        DROP TABLE #AdmissionShares
        DROP TABLE #ShareAdmissions
    END
    ELSE
    BEGIN
        INSERT INTO #ApplyOwed (DoctorID, Owed)
        SELECT DoctorID, Sum(FeeAmount)
        FROM vwVelkLedgerLines
        WHERE IDNum = @IDNum AND IsNull(DoctorID, '') <> ''
        GROUP BY DoctorID
        HAVING Sum(CASE WHEN LineKind = 'FEE' THEN 1 ELSE 0 END) > 0
    END
    SELECT f.DoctorID AS ItemID,
        'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) AS DoctorName,
        f.Owed AS Amount
    FROM #ApplyOwed f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.DoctorID
    WHERE f.Owed > 0
    ORDER BY f.DoctorID
    DROP TABLE #ApplyOwed
END
