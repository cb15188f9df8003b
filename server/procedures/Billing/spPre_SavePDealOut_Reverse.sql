-- Reverses an out-patient visit's earlier package posting: each line posted by a package deal (mark "PK")
-- is met by a line of the opposite amount and quantity, and both are marked "PR", so that
-- the next reversal finds only the lines of the next posting.
CREATE PROCEDURE spPre_SavePDealOut_Reverse
    @IDNum varchar(10),
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr,
        PostingCode, AccountNum, LGRP, PackageMark, PackageCode)
    SELECT IDNum, HospNum, RefNum, RevenueID, ItemID, -Quantity, -Amount, @UserID, GetDate(), RoomID, DrCr,
        PostingCode, AccountNum, LGRP, 'PR', PackageCode
    FROM tbBillOPDailyOut
    WHERE IDNum = @IDNum AND PackageMark = 'PK'
    UPDATE tbBillOPDailyOut SET PackageMark = 'PR' WHERE IDNum = @IDNum AND PackageMark = 'PK'
END
