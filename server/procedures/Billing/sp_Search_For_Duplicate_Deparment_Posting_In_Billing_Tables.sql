-- The lines of an admission already posted under a reference number and revenue centre; mode 2 out-patient.
CREATE PROCEDURE sp_Search_For_Duplicate_Deparment_Posting_In_Billing_Tables
    @IDNum varchar(10),
    @RefNum varchar(20),
    @RevenueID varchar(5),
    @Mode int
AS
BEGIN
    SET NOCOUNT ON
    IF @Mode = 2
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RefNum = @RefNum AND RevenueID = @RevenueID ORDER BY TransDate
    ELSE
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum AND RefNum = @RefNum AND RevenueID = @RevenueID ORDER BY TransDate
END
