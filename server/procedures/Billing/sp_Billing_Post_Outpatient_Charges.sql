-- Posts a charge line of an out-patient visit, dated now.
CREATE PROCEDURE sp_Billing_Post_Outpatient_Charges
    @IDNum varchar(10),
    @RefNum varchar(20),
    @RevenueID varchar(5),
    @ItemID varchar(20),
    @Quantity float,
    @Amount money,
    @Side varchar(20),
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, UserID, TransDate)
    VALUES (@IDNum, @RefNum, @RevenueID, @ItemID, @Quantity, @Amount, LEFT(@Side, 1), @UserID, GETDATE())
END
