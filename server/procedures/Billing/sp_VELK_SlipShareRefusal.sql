-- Raises the refusal of a charge-slip move off an account of a partitioned bill whose share of
-- the hospital bill, in place @Place, is smaller than the slip's charges on that bill
-- (sp_VELK_AddPlaceShare would cut it at zero): the sentence names the account, the slip's
-- charges and the share. The caller has rolled back and returns 1.
CREATE PROCEDURE sp_VELK_SlipShareRefusal
    @RefNum varchar(20),
    @IDNum varchar(10),
    @Place int,
    @Account varchar(20),
    @Amount money
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Share money
    DECLARE @Message varchar(800)
    SELECT @Share = CASE @Place
        WHEN 1 THEN CASE WHEN HospBill1 IS NULL AND ProfFee1 IS NULL THEN IsNull(Account1Amount, 0) ELSE IsNull(HospBill1, 0) END
        WHEN 2 THEN CASE WHEN HospBill2 IS NULL AND ProfFee2 IS NULL THEN IsNull(Account2Amount, 0) ELSE IsNull(HospBill2, 0) END
        WHEN 3 THEN CASE WHEN HospBill3 IS NULL AND ProfFee3 IS NULL THEN IsNull(Account3Amount, 0) ELSE IsNull(HospBill3, 0) END
        WHEN 4 THEN CASE WHEN HospBill4 IS NULL AND ProfFee4 IS NULL THEN IsNull(Account4Amount, 0) ELSE IsNull(HospBill4, 0) END
        ELSE CASE WHEN HospBill5 IS NULL AND ProfFee5 IS NULL THEN IsNull(Account5Amount, 0) ELSE IsNull(HospBill5, 0) END END
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    SET @Message = 'Charge slip ' + IsNull(@RefNum, '') + ' was not moved: its charges on ' + @IDNum + ' ('
                   + Convert(varchar(30), @Amount, 1) + ') are more than ' + LTrim(RTrim(@Account))
                   + '''s share of the hospital bill (' + Convert(varchar(30), IsNull(@Share, 0), 1)
                   + '), which would be cut at zero and the rest taken from the primary account.' + Char(13) + Char(10)
                   + 'Please give ' + LTrim(RTrim(@Account)) + ' at least the slip''s charges in the bill''s partition first.'
    RAISERROR('%s', 16, 1, @Message)
END
