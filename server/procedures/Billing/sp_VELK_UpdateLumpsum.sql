-- Changes an official receipt's amount.
CREATE PROCEDURE sp_VELK_UpdateLumpsum
    @RefNum varchar(20),
    @Amount money
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbCashORMaster SET Amount = @Amount WHERE RefNum = @RefNum
END
