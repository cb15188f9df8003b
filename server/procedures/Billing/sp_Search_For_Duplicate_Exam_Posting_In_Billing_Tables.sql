-- How many lines of an admission carry a reference number, revenue centre and item; mode 2 out-patient.
CREATE PROCEDURE sp_Search_For_Duplicate_Exam_Posting_In_Billing_Tables
    @IDNum varchar(10),
    @RefNum varchar(20),
    @RevenueID varchar(5),
    @ItemID varchar(20),
    @Mode varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF @Mode = '2'
        SELECT COUNT(*) AS RecCount FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND ItemID = @ItemID
    ELSE
        SELECT COUNT(*) AS RecCount FROM tbBillDailyBill WHERE IDNum = @IDNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND ItemID = @ItemID
END
