-- Fills the caller's #PartitionShares (Slot, AccountNum, HospBill, ProfFee) with the places of
-- an admission's or visit's stored partition and each one's part of what the bill charges, by
-- the share rule (sp_VELK_FillSharePlaces): Slot 0 the primary account with the rest of the
-- charges, 1 to 5 the further accounts in their places. Nothing when the bill has no
-- partition. A share stored as a whole amount, without its hospital and fee parts, is on
-- the hospital bill first and on the fees for what the hospital bill had no room for, as the
-- share rule reads it; the primary's stored figures are never read, its part is the rest. The
-- further places share what is left to pay after the deductions, discounts and returns the
-- primary carries.
CREATE PROCEDURE sp_VELK_FillPartitionShares
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF NOT EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum) RETURN
    DECLARE @Hosp money
    DECLARE @Fee money
    SELECT @Hosp = IsNull(Sum(HospitalAmount), 0), @Fee = IsNull(Sum(FeeAmount), 0)
    FROM vwVelkLedgerLines WHERE IDNum = @IDNum AND OfAccount = 0
    CREATE TABLE #ShareBills (IDNum varchar(10) NOT NULL PRIMARY KEY, Hosp money, Fee money, ChargeHosp money, ChargeFee money,
        ShareHosp money, ShareFee money)
    INSERT INTO #ShareBills (IDNum, Hosp, Fee, ChargeHosp, ChargeFee, ShareHosp, ShareFee)
    VALUES (@IDNum, 0, 0, @Hosp, @Fee, CASE WHEN @Hosp > 0 THEN @Hosp ELSE 0 END, CASE WHEN @Fee > 0 THEN @Fee ELSE 0 END)
    CREATE TABLE #ShareDeductions (IDNum varchar(10), AccountNum varchar(20), Hosp money, Fee money)
    INSERT INTO #ShareDeductions (IDNum, AccountNum, Hosp, Fee)
    SELECT @IDNum, AccountNum, -Sum(HospitalAmount), -Sum(FeeAmount)
    FROM vwVelkLedgerLines WHERE IDNum = @IDNum AND OfAccount = 1 AND Paid = 0
    GROUP BY AccountNum
    CREATE TABLE #SharePlaces (IDNum varchar(10), Slot int, AccountNum varchar(20), HospBill money, ProfFee money,
        Whole money, HospPart money, FeePart money)
    EXEC sp_VELK_FillSharePlaces
    INSERT INTO #PartitionShares (Slot, AccountNum, HospBill, ProfFee)
    SELECT Slot, AccountNum, HospPart, FeePart FROM #SharePlaces ORDER BY Slot
    DROP TABLE #SharePlaces
    DROP TABLE #ShareDeductions
    DROP TABLE #ShareBills
END
