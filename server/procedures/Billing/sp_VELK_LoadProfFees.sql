-- The doctors' professional fees of an admission or visit, one row per fee line in the
-- order they were charged (the lines vwVelkLedgerLines calls fees; a fee's credit is none):
-- the doctor's code (ItemID), "DR. " and the doctor's name (Reference) and the fee (Amount).
-- A fee charged without its doctor is named "PROFESSIONAL FEE", as the discount window names
-- it; a code the doctors' file does not know, by its code.
-- With an account, only when that account pays the admission's bill (as its paying account
-- or in its partition); an empty account gives the fees whoever pays them.
CREATE PROCEDURE sp_VELK_LoadProfFees
    @IDNum varchar(10),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT l.ItemID,
        CASE WHEN IsNull(l.ItemID, '') = '' THEN 'PROFESSIONAL FEE'
             WHEN d.DoctorID IS NULL THEN l.ItemID
             ELSE 'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) END AS Reference,
        l.Amount
    FROM (SELECT LineID, DoctorID AS ItemID, Amount FROM vwVelkLedgerLines WHERE IDNum = @IDNum AND LineKind = 'FEE') l
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = l.ItemID
    WHERE IsNull(@AccountNum, '') = ''
       OR EXISTS (SELECT 1 FROM vwVelkBillPayers b WHERE b.IDNum = @IDNum AND b.AccountNum = @AccountNum)
    ORDER BY l.LineID
END
