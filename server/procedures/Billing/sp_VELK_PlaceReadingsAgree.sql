-- Answers 1 when the share rule reads every account of an admission's or visit's stored
-- partition now as the caller's #PlaceReadings of pass 0 has it (the same parts of the hospital
-- bill and of the fees, whatever place each account is in), else 0.
CREATE PROCEDURE sp_VELK_PlaceReadingsAgree
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM #PlaceReadings WHERE Pass = 1
    EXEC sp_VELK_FillPlaceReadings @IDNum, 1
    IF EXISTS (SELECT 1 FROM #PlaceReadings a WHERE a.Pass = 0 AND NOT EXISTS (
                   SELECT 1 FROM #PlaceReadings b WHERE b.Pass = 1 AND b.AccountNum = a.AccountNum
                       AND b.HospBill = a.HospBill AND b.ProfFee = a.ProfFee))
       OR EXISTS (SELECT 1 FROM #PlaceReadings b WHERE b.Pass = 1 AND NOT EXISTS (
                   SELECT 1 FROM #PlaceReadings a WHERE a.Pass = 0 AND a.AccountNum = b.AccountNum
                       AND a.HospBill = b.HospBill AND a.ProfFee = b.ProfFee))
        RETURN 0
    RETURN 1
END
