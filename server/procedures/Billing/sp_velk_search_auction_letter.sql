-- The auction letter of an admission.
CREATE PROCEDURE sp_velk_search_auction_letter
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkAuctionLetter WHERE IDNum = @IDNum
END
