-- Stores the shares of place @Place (1 to 5) of an admission's or visit's stored partition: its
-- whole amount and its hospital and fee parts (both NULL: a share stored whole). Its account
-- stays. For the writers that move a place's share.
CREATE PROCEDURE sp_VELK_SetPlaceShare
    @IDNum varchar(10),
    @Place int,
    @Amount money,
    @HospBill money,
    @ProfFee money
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkMultipleCompanyMaster SET
        Account1Amount = CASE WHEN @Place = 1 THEN @Amount ELSE Account1Amount END,
        HospBill1 = CASE WHEN @Place = 1 THEN @HospBill ELSE HospBill1 END,
        ProfFee1 = CASE WHEN @Place = 1 THEN @ProfFee ELSE ProfFee1 END,
        Account2Amount = CASE WHEN @Place = 2 THEN @Amount ELSE Account2Amount END,
        HospBill2 = CASE WHEN @Place = 2 THEN @HospBill ELSE HospBill2 END,
        ProfFee2 = CASE WHEN @Place = 2 THEN @ProfFee ELSE ProfFee2 END,
        Account3Amount = CASE WHEN @Place = 3 THEN @Amount ELSE Account3Amount END,
        HospBill3 = CASE WHEN @Place = 3 THEN @HospBill ELSE HospBill3 END,
        ProfFee3 = CASE WHEN @Place = 3 THEN @ProfFee ELSE ProfFee3 END,
        Account4Amount = CASE WHEN @Place = 4 THEN @Amount ELSE Account4Amount END,
        HospBill4 = CASE WHEN @Place = 4 THEN @HospBill ELSE HospBill4 END,
        ProfFee4 = CASE WHEN @Place = 4 THEN @ProfFee ELSE ProfFee4 END,
        Account5Amount = CASE WHEN @Place = 5 THEN @Amount ELSE Account5Amount END,
        HospBill5 = CASE WHEN @Place = 5 THEN @HospBill ELSE HospBill5 END,
        ProfFee5 = CASE WHEN @Place = 5 THEN @ProfFee ELSE ProfFee5 END
    WHERE IDNum = @IDNum
END
