-- Moves the excess of one doctor's fee of an admission from the primary account to the
-- secondary account, with the user who moved it.
CREATE PROCEDURE sp_VELK_UpdateAccountProfessionalFees
    @IDNum varchar(10),
    @ItemID varchar(20),
    @ToAccount varchar(20),
    @FromAccount varchar(20),
    @Amount money,
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkProfFeeTransfer (IDNum, ItemID, ToAccount, FromAccount, Amount, UserID, TransDate)
    VALUES (@IDNum, @ItemID, @ToAccount, @FromAccount, @Amount, @UserID, GetDate())
END
