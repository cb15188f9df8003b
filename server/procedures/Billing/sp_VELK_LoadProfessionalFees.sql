-- The doctors' professional fees of an admission or visit that one paying account carries as
-- its share, one row per doctor: the doctor code (the item code of the fee lines), the
-- doctor's name, the amount and the fee lines' revenue code. Every fee charged is the primary
-- account's (the admission's own) but what a partition moved to another account: those moves
-- are added to the account they went to and taken from the one they left. What was paid or
-- credited on a fee does not change whose share it is (the share rule takes each account's own
-- money off its share). The fee charged without its doctor is one row, code '' (as a move of it
-- is stored), named "PROFESSIONAL FEE" as the discount window names it.
CREATE PROCEDURE sp_VELK_LoadProfessionalFees
    @IDNum varchar(10),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Primary varchar(20)
    SELECT @Primary = AccountNum FROM Patient_Data..tbPatient WHERE IDNum = @IDNum
    IF @Primary IS NULL
        SELECT @Primary = AccountNum FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum
    SELECT f.ItemID AS Code,
        CASE WHEN f.ItemID = '' THEN 'PROFESSIONAL FEE' ELSE IsNull(d.LastName + ', ' + d.FirstName, f.ItemID) END AS Description,
        Sum(f.Amount) AS Amount,
        Max(f.RevenueID) AS RevenueID
    FROM (SELECT IsNull(l.DoctorID, '') AS ItemID, l.RevenueID, IsNull(@Primary, '') AS AccountNum, l.FeeAmount AS Amount
          FROM vwVelkLedgerLines l
          WHERE l.IDNum = @IDNum AND l.Side = 'F' AND l.OfAccount = 0
          UNION ALL
          SELECT IsNull(ItemID, ''), NULL, ToAccount, Amount FROM tbVelkProfFeeTransfer WHERE IDNum = @IDNum
          UNION ALL
          SELECT IsNull(ItemID, ''), NULL, FromAccount, -Amount FROM tbVelkProfFeeTransfer WHERE IDNum = @IDNum) f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.ItemID
    WHERE f.AccountNum = @AccountNum
    GROUP BY f.ItemID, d.LastName, d.FirstName
    HAVING Sum(f.Amount) <> 0
    ORDER BY f.ItemID
END
