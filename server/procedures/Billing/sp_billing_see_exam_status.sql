-- Whether an examination item is locked (Fixed "Y").
CREATE PROCEDURE sp_billing_see_exam_status
    @RevenueID varchar(5),
    @ItemID varchar(20),
    @Mode int
AS
BEGIN
    SET NOCOUNT ON
    SELECT RevenueID, ItemID, Fixed FROM tbBillExamStatus WHERE RevenueID = @RevenueID AND ItemID = @ItemID
END
