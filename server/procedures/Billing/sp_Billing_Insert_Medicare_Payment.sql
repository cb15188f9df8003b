-- Posts a Medicare payment on an admission as its medicare deduction: a credit of the medicare
-- code "MC", which lowers the hospital bill for whoever carries it and is no one's money, the
-- one meaning the line kinds give a medicare line (a line of another mark would count for
-- nothing).
CREATE PROCEDURE sp_Billing_Insert_Medicare_Payment
    @IDNum varchar(10),
    @Amount money,
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbBillDailyBill (IDNum, RefNum, RevenueID, Quantity, Amount, TransDate, DrCr)
    VALUES (@IDNum, @RefNum, 'MC', 1, @Amount, GETDATE(), 'C')
END
