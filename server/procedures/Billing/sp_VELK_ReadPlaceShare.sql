-- Place @Place (1 to 5) of an admission's or visit's stored partition, as stored: its account,
-- its whole amount and its hospital and fee parts (both NULL for a share stored whole). All
-- NULL when the bill has no partition row. For the writers that move a place's share.
CREATE PROCEDURE sp_VELK_ReadPlaceShare
    @IDNum varchar(10),
    @Place int,
    @Account varchar(20) OUTPUT,
    @Amount money OUTPUT,
    @HospBill money OUTPUT,
    @ProfFee money OUTPUT
AS
BEGIN
    SET NOCOUNT ON
    SELECT @Account = NULL, @Amount = NULL, @HospBill = NULL, @ProfFee = NULL
    SELECT @Account = CASE @Place WHEN 1 THEN Account1 WHEN 2 THEN Account2 WHEN 3 THEN Account3 WHEN 4 THEN Account4 WHEN 5 THEN Account5 END,
           @Amount = CASE @Place WHEN 1 THEN Account1Amount WHEN 2 THEN Account2Amount WHEN 3 THEN Account3Amount
                                 WHEN 4 THEN Account4Amount WHEN 5 THEN Account5Amount END,
           @HospBill = CASE @Place WHEN 1 THEN HospBill1 WHEN 2 THEN HospBill2 WHEN 3 THEN HospBill3 WHEN 4 THEN HospBill4 WHEN 5 THEN HospBill5 END,
           @ProfFee = CASE @Place WHEN 1 THEN ProfFee1 WHEN 2 THEN ProfFee2 WHEN 3 THEN ProfFee3 WHEN 4 THEN ProfFee4 WHEN 5 THEN ProfFee5 END
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
END
