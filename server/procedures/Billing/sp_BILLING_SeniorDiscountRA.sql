-- The senior-citizen discount of an admission's room accommodation: 20 per cent of its
-- room-accommodation charges (revenue 'RA'), as RoomDisc. No row without such charges.
CREATE PROCEDURE sp_BILLING_SeniorDiscountRA
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT Round(Sum(IsNull(Amount, 0)) * 0.20, 2) AS RoomDisc, Sum(IsNull(Amount, 0)) AS RoomCharges
    FROM tbBillDailyBill
    WHERE IDNum = @IDNum AND RevenueID = 'RA' AND IsNull(DrCr, 'D') = 'D'
    HAVING Count(*) > 0
END
