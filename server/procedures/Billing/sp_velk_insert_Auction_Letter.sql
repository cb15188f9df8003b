-- Stores the auction letter of an admission.
CREATE PROCEDURE sp_velk_insert_Auction_Letter
    @IDNum varchar(10),
    @PayeeName varchar(200),
    @Address1 varchar(200),
    @Address2 varchar(200),
    @AuctionDate datetime,
    @AuctionTime varchar(8),
    @IssueDate datetime
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkAuctionLetter (IDNum, PayeeName, Address1, Address2, AuctionDate, AuctionTime, IssueDate)
    VALUES (@IDNum, @PayeeName, @Address1, @Address2, @AuctionDate, @AuctionTime, @IssueDate)
END
