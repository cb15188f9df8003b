-- Refuses an admission's or visit's bill as it now stands, inside the transaction of a writer
-- that changed who carries its fees (the bill's account, the partition, the fee moves, a
-- reset), when an account has paid on a doctor's fee more than the part of that fee the share
-- rule now gives it. A payment on a fee stays on that fee and its payer's: a fee moved away
-- from an account that paid on it would be offered whole to the account that carries it now,
-- and the doctor collected beyond his fee. The clerk is told the account, the doctor and what
-- it paid, and to correct or refund that payment first. The return value is then 1, and the
-- caller rolls its writes back.
--   What an account paid on a fee is the money it paid on it (its payments and the taxes
-- withheld from them, less what was refunded to it), by whose the share rule finds each line; its
-- part is what the rule gives it of the fee charged. A discount or another credit on the fee is
-- no one's money: it lowers the fee for whoever carries it and never holds a fee back.
CREATE PROCEDURE sp_VELK_CheckPaidFees
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    DECLARE @Doctor varchar(20)
    DECLARE @Paid money
    DECLARE @Part money
    DECLARE @Name varchar(120)
    DECLARE @Message varchar(800)

    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    INSERT INTO #ShareAdmissions (IDNum) VALUES (@IDNum)
    CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)
    CREATE TABLE #AdmissionShareDoctors (IDNum varchar(10), AccountNum varchar(20), DoctorID varchar(20), ProfFee money, Payable money)
    SELECT l.IDNum, l.AccountNum, l.OfAccount, l.Paid, l.Paid AS IsPaid, l.HospitalAmount, l.FeeAmount, l.Side, l.DoctorID, CAST(NULL AS int) AS OwnerSlot
    INTO #ShareLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum = @IDNum
    EXEC sp_VELK_FillAdmissionSharesOfLines
    EXEC sp_VELK_FillAdmissionShareDoctorsOfLines

    -- Each account's money on each doctor's fee (the rule left on each line whose it is), where
    -- it paid beyond its part of the fee charged (what it owes of the fee with its own credits
    -- on it taken back out); the first account, by code, then doctor, is told.
    CREATE TABLE #PaidBeyond (AccountNum varchar(20), DoctorID varchar(20), Paid money, Part money)
    INSERT INTO #PaidBeyond (AccountNum, DoctorID, Paid, Part)
    SELECT s.AccountNum, o.DoctorID, -o.Paid, IsNull(d.ProfFee, 0) - o.Own
    FROM (SELECT IsNull(OwnerSlot, 0) AS Slot, IsNull(DoctorID, '') AS DoctorID, Sum(FeeAmount) AS Own,
              Sum(CASE WHEN Paid = 1 THEN FeeAmount ELSE 0 END) AS Paid
          FROM #ShareLines
          WHERE Side = 'F' AND OfAccount = 1
          GROUP BY IsNull(OwnerSlot, 0), IsNull(DoctorID, '')) o
    JOIN #AdmissionShares s ON s.Slot = o.Slot
    LEFT JOIN #AdmissionShareDoctors d ON d.AccountNum = s.AccountNum AND d.DoctorID = o.DoctorID
    WHERE o.Paid < 0 AND -o.Paid > IsNull(d.ProfFee, 0) - o.Own
    SELECT @Account = Min(AccountNum) FROM #PaidBeyond
    SELECT @Doctor = Min(DoctorID) FROM #PaidBeyond WHERE AccountNum = @Account
    SELECT @Paid = Paid, @Part = Part FROM #PaidBeyond WHERE AccountNum = @Account AND DoctorID = @Doctor

    DROP TABLE #PaidBeyond
    DROP TABLE #ShareLines
    DROP TABLE #AdmissionShareDoctors
    DROP TABLE #AdmissionShares
    DROP TABLE #ShareAdmissions
    IF @Account IS NULL RETURN 0

    SET @Name = dbo.fn_VELK_FeeName(@Doctor)
    SET @Message = LTrim(RTrim(@Account)) + ' has paid ' + Convert(varchar(30), @Paid, 1) + ' on ' + @Name
                   + ', but this change would leave it only ' + Convert(varchar(30), @Part, 1) + ' of that fee: '
                   + 'the payment would be left on a fee its payer no longer carries.'
                   + Char(13) + Char(10) + 'Please correct or refund that payment first.'
    RAISERROR('%s', 16, 1, @Message)
    RETURN 1
END
