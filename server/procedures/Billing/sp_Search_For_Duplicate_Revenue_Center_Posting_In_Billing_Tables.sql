-- How many lines of an admission a revenue centre has; mode 2 out-patient.
CREATE PROCEDURE sp_Search_For_Duplicate_Revenue_Center_Posting_In_Billing_Tables
    @IDNum varchar(10),
    @RevenueID varchar(5),
    @Mode int
AS
BEGIN
    SET NOCOUNT ON
    IF @Mode = 2
        SELECT COUNT(*) AS RecCount FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID = @RevenueID
    ELSE
        SELECT COUNT(*) AS RecCount FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = @RevenueID
END
