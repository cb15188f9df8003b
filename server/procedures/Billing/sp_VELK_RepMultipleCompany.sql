-- The Multiple Company Patients Report's rows: every partitioned bill of a patient discharged in
-- the period, each account of its partition in its place (0 the primary, then 1 to 5) with its
-- share of what the bill charges as the share rule reads the stored row
-- (sp_VELK_FillSharePlaces), whatever form it was stored in. The bills' lines are read once,
-- through the line tables' index of admissions.
CREATE PROCEDURE sp_VELK_RepMultipleCompany
    @StartDate datetime,
    @EndDate datetime
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @DayAfter datetime
    SET @DayAfter = DateAdd(day, 1, @EndDate)
    CREATE TABLE #PartitionedBills (IDNum varchar(10) NOT NULL PRIMARY KEY)
    INSERT INTO #PartitionedBills (IDNum)
    SELECT DISTINCT m.IDNum FROM tbVelkMultipleCompanyMaster m JOIN tbVelkMaster v ON v.IDNum = m.IDNum
    WHERE v.DcrDate >= @StartDate AND v.DcrDate < @DayAfter
    -- The bills' lines first (grouped in the same statement, the whole ledger would be read).
    SELECT l.IDNum, l.AccountNum, l.OfAccount, l.Paid, l.HospitalAmount, l.FeeAmount
    INTO #PartitionedLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT IDNum FROM #PartitionedBills)
    CREATE TABLE #ShareBills (IDNum varchar(10) NOT NULL PRIMARY KEY, Hosp money, Fee money, ChargeHosp money, ChargeFee money,
        ShareHosp money, ShareFee money)
    INSERT INTO #ShareBills (IDNum, Hosp, Fee, ChargeHosp, ChargeFee, ShareHosp, ShareFee)
    SELECT s.IDNum, 0, 0, s.ChargeHosp, s.ChargeFee,
        CASE WHEN s.ChargeHosp > 0 THEN s.ChargeHosp ELSE 0 END, CASE WHEN s.ChargeFee > 0 THEN s.ChargeFee ELSE 0 END
    FROM (SELECT b.IDNum, IsNull(Sum(CASE WHEN l.OfAccount = 1 THEN 0 ELSE l.HospitalAmount END), 0) AS ChargeHosp,
              IsNull(Sum(CASE WHEN l.OfAccount = 1 THEN 0 ELSE l.FeeAmount END), 0) AS ChargeFee
          FROM #PartitionedBills b LEFT JOIN #PartitionedLines l ON l.IDNum = b.IDNum
          GROUP BY b.IDNum) s
    CREATE TABLE #ShareDeductions (IDNum varchar(10), AccountNum varchar(20), Hosp money, Fee money)
    INSERT INTO #ShareDeductions (IDNum, AccountNum, Hosp, Fee)
    SELECT IDNum, AccountNum, -Sum(HospitalAmount), -Sum(FeeAmount)
    FROM #PartitionedLines WHERE OfAccount = 1 AND Paid = 0
    GROUP BY IDNum, AccountNum
    CREATE TABLE #SharePlaces (IDNum varchar(10), Slot int, AccountNum varchar(20), HospBill money, ProfFee money,
        Whole money, HospPart money, FeePart money)
    EXEC sp_VELK_FillSharePlaces
    DROP TABLE #ShareDeductions
    SELECT a.IDNum, IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName, v.DcrDate,
        a.Slot, CASE WHEN a.Slot = 0 THEN 'PRIMARY' ELSE 'ACCOUNT ' + Cast(a.Slot AS varchar(1)) END AS Share, a.AccountNum,
        IsNull(c.Company, 'PERSONAL') AS Company, a.HospPart + a.FeePart AS Amount
    FROM #SharePlaces a
    JOIN tbVelkMaster v ON v.IDNum = a.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = a.AccountNum
    ORDER BY m.LastName, m.FirstName, a.IDNum, a.Slot
    DROP TABLE #SharePlaces
    DROP TABLE #ShareBills
    DROP TABLE #PartitionedLines
    DROP TABLE #PartitionedBills
END
