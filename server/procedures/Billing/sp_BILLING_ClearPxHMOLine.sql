-- Removes the stored splits of one line of an admission (its revenue code and item) before the
-- breakdown writes the line anew: a save stores again only the lines the clerk changed.
CREATE PROCEDURE sp_BILLING_ClearPxHMOLine
    @IDNum varchar(10),
    @RevenueID varchar(5),
    @ItemID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    -- The bill's change number moves with the write: a window that read the bill before it sees it changed.
    EXEC sp_VELK_MoveBillVersion @IDNum
    DELETE FROM tbBillHMOCharges WHERE IDNum = @IDNum AND RevenueID = @RevenueID AND IsNull(ItemID, '') = IsNull(@ItemID, '')
END
