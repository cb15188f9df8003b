-- An admission's pending requests.
CREATE PROCEDURE sp_billing_searchpendingrequests_screen_only
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT RequestID, IDNum, RequestDate, RefNum, DeptCode, ItemID, Description FROM tbBillPendingRequest
    WHERE IDNum = @IDNum AND Status = 'P' ORDER BY RequestID
END
