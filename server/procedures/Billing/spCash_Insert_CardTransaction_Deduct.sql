-- Spends a loyalty card's points on an admission or visit: a negative points row of the card.
CREATE PROCEDURE spCash_Insert_CardTransaction_Deduct
    @HospNum varchar(8),
    @IDNum varchar(10),
    @UserID varchar(20),
    @RefNum varchar(20),
    @CardNumber varchar(20),
    @Points money
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO CardTransaction (CardNumber, HospNum, IDNum, RefNum, Points, UserID, TransDate)
    VALUES (@CardNumber, @HospNum, @IDNum, @RefNum, -@Points, @UserID, GetDate())
END
