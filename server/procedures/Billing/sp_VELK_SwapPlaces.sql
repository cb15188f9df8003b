-- Swaps places @A and @B (1 to 5) of an admission's or visit's stored partition: each takes the
-- other's account and shares as stored. The share rule serves the places in their order, so
-- the caller reads the shares again to know what the swap changed.
CREATE PROCEDURE sp_VELK_SwapPlaces
    @IDNum varchar(10),
    @A int,
    @B int
AS
BEGIN
    SET NOCOUNT ON
    IF @A = @B OR @A < 1 OR @A > 5 OR @B < 1 OR @B > 5 RETURN
    DECLARE @AAccount varchar(20)
    DECLARE @AAmount money
    DECLARE @AHosp money
    DECLARE @AFee money
    DECLARE @BAccount varchar(20)
    DECLARE @BAmount money
    DECLARE @BHosp money
    DECLARE @BFee money
    EXEC sp_VELK_ReadPlaceShare @IDNum, @A, @AAccount OUTPUT, @AAmount OUTPUT, @AHosp OUTPUT, @AFee OUTPUT
    EXEC sp_VELK_ReadPlaceShare @IDNum, @B, @BAccount OUTPUT, @BAmount OUTPUT, @BHosp OUTPUT, @BFee OUTPUT
    UPDATE tbVelkMultipleCompanyMaster SET
        Account1 = CASE WHEN @A = 1 THEN @BAccount WHEN @B = 1 THEN @AAccount ELSE Account1 END,
        Account1Amount = CASE WHEN @A = 1 THEN @BAmount WHEN @B = 1 THEN @AAmount ELSE Account1Amount END,
        HospBill1 = CASE WHEN @A = 1 THEN @BHosp WHEN @B = 1 THEN @AHosp ELSE HospBill1 END,
        ProfFee1 = CASE WHEN @A = 1 THEN @BFee WHEN @B = 1 THEN @AFee ELSE ProfFee1 END,
        Account2 = CASE WHEN @A = 2 THEN @BAccount WHEN @B = 2 THEN @AAccount ELSE Account2 END,
        Account2Amount = CASE WHEN @A = 2 THEN @BAmount WHEN @B = 2 THEN @AAmount ELSE Account2Amount END,
        HospBill2 = CASE WHEN @A = 2 THEN @BHosp WHEN @B = 2 THEN @AHosp ELSE HospBill2 END,
        ProfFee2 = CASE WHEN @A = 2 THEN @BFee WHEN @B = 2 THEN @AFee ELSE ProfFee2 END,
        Account3 = CASE WHEN @A = 3 THEN @BAccount WHEN @B = 3 THEN @AAccount ELSE Account3 END,
        Account3Amount = CASE WHEN @A = 3 THEN @BAmount WHEN @B = 3 THEN @AAmount ELSE Account3Amount END,
        HospBill3 = CASE WHEN @A = 3 THEN @BHosp WHEN @B = 3 THEN @AHosp ELSE HospBill3 END,
        ProfFee3 = CASE WHEN @A = 3 THEN @BFee WHEN @B = 3 THEN @AFee ELSE ProfFee3 END,
        Account4 = CASE WHEN @A = 4 THEN @BAccount WHEN @B = 4 THEN @AAccount ELSE Account4 END,
        Account4Amount = CASE WHEN @A = 4 THEN @BAmount WHEN @B = 4 THEN @AAmount ELSE Account4Amount END,
        HospBill4 = CASE WHEN @A = 4 THEN @BHosp WHEN @B = 4 THEN @AHosp ELSE HospBill4 END,
        ProfFee4 = CASE WHEN @A = 4 THEN @BFee WHEN @B = 4 THEN @AFee ELSE ProfFee4 END,
        Account5 = CASE WHEN @A = 5 THEN @BAccount WHEN @B = 5 THEN @AAccount ELSE Account5 END,
        Account5Amount = CASE WHEN @A = 5 THEN @BAmount WHEN @B = 5 THEN @AAmount ELSE Account5Amount END,
        HospBill5 = CASE WHEN @A = 5 THEN @BHosp WHEN @B = 5 THEN @AHosp ELSE HospBill5 END,
        ProfFee5 = CASE WHEN @A = 5 THEN @BFee WHEN @B = 5 THEN @AFee ELSE ProfFee5 END
    WHERE IDNum = @IDNum
END
