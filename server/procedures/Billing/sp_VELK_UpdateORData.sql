-- Corrects an official receipt's paying account, collector and date; the receipt's lump
-- sums follow its account.
CREATE PROCEDURE sp_VELK_UpdateORData
    @RefNum varchar(20),
    @AccountNum varchar(20),
    @CollectorID varchar(10),
    @TransDate datetime
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbCashORMaster SET AccountNum = @AccountNum, CollectorID = @CollectorID, TransDate = @TransDate
    WHERE RefNum = @RefNum
    UPDATE tbCashLumpSum SET AccountNum = @AccountNum WHERE RefNum = @RefNum
END
