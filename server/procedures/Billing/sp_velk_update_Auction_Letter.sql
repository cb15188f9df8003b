-- Rewrites the auction letter of an admission.
CREATE PROCEDURE sp_velk_update_Auction_Letter
    @IDNum varchar(10),
    @PayeeName varchar(200),
    @Address1 varchar(200),
    @Address2 varchar(200),
    @AuctionDate datetime,
    @AuctionTime varchar(8)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkAuctionLetter SET
        PayeeName = @PayeeName,
        Address1 = @Address1,
        Address2 = @Address2,
        AuctionDate = @AuctionDate,
        AuctionTime = @AuctionTime
    WHERE IDNum = @IDNum
END
