-- Posts a Medicare payment on an admission as a Medicare line.
CREATE PROCEDURE sp_Billing_Insert_Medicare_Payment
    @IDNum varchar(10),
    @Amount money,
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbBillDailyBill (IDNum, RefNum, RevenueID, Quantity, Amount, TransDate, DrCr)
    VALUES (@IDNum, @RefNum, 'MC', 1, @Amount, GETDATE(), 'M')
END
