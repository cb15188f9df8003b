-- Moves one doctor's fee of an admission from the primary account to another paying
-- account, as sp_VELK_UpdateAccountProfessionalFees does, with the revenue code of the
-- doctor's fee line (blank when the admission has none).
CREATE PROCEDURE sp_VELK_UpdateAccountProfessionalFeesVer2
    @IDNum varchar(10),
    @ItemID varchar(20),
    @ToAccount varchar(20),
    @FromAccount varchar(20),
    @Amount money,
    @UserID varchar(20),
    @RevenueID varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkProfFeeTransfer (IDNum, ItemID, ToAccount, FromAccount, Amount, UserID, TransDate, RevenueID)
    VALUES (@IDNum, @ItemID, @ToAccount, @FromAccount, @Amount, @UserID, GetDate(), NullIf(LTrim(RTrim(@RevenueID)), ''))
END
