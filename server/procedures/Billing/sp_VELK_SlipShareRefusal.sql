-- Raises the refusal of a charge-slip move off an account of a partitioned bill whose share of
-- the hospital bill, in place @Place, as the share rule reads it, is smaller than the slip's
-- charges on that bill (sp_VELK_MovePlaceShare would cut it at zero): the sentence names the account, the slip's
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
    -- The share as the share rule reads it, whatever form the row was stored in.
    CREATE TABLE #PartitionShares (Slot int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillPartitionShares @IDNum
    SELECT @Share = HospBill FROM #PartitionShares WHERE Slot = @Place
    DROP TABLE #PartitionShares
    SET @Message = 'Charge slip ' + IsNull(@RefNum, '') + ' was not moved: its charges on ' + @IDNum + ' ('
                   + Convert(varchar(30), @Amount, 1) + ') are more than ' + LTrim(RTrim(@Account))
                   + '''s share of the hospital bill (' + Convert(varchar(30), IsNull(@Share, 0), 1)
                   + '), which would be cut at zero and the rest taken from the primary account.' + Char(13) + Char(10)
                   + 'Please give ' + LTrim(RTrim(@Account)) + ' at least the slip''s charges in the bill''s partition first.'
    RAISERROR('%s', 16, 1, @Message)
END
