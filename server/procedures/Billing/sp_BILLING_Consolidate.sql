-- Consolidates a patient's out-patient visit into the patient's in-patient admission: every
-- line of the visit (charges, doctors' fees, payments) is carried into the admission as it
-- was posted, and met on the visit by a line of the opposite amount, so that the visit owes
-- nothing and the admission owes what the visit did, each doctor's fee under its doctor.
-- The visit is marked as carried by the admission (what sp_Billing_CheckIfConsolidated
-- reads and sp_BILLING_UnConsolidate undoes), the amount the window saw is recorded, and
-- the admission's receivable notes who did it. A visit that is not the patient's, or is
-- already consolidated, is refused.
--   Who paid is the payment's, on the admission as on the visit: the visit's money that names
-- no account (its primary account's) is carried named for that account, and every line that
-- is an account's money, or a discount granted with it, keeps its account. A visit with such a
-- line whose account is not one of the admission's bill is refused, naming the account and the
-- admission's accounts (sp_VELK_CheckLinesAccounts), before anything is written: carried in,
-- that money would count as the admission's primary account's. The return value is then 1.
CREATE PROCEDURE sp_BILLING_Consolidate
    @IDNum varchar(10),
    @OPDID varchar(10),
    @HospNum varchar(8),
    @Amount money,
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @VisitAccount varchar(20)
    DECLARE @Refused int
    IF NOT EXISTS (SELECT 1 FROM Patient_Data..tbOutPatient
                   WHERE IDNum = @OPDID AND HospNum = @HospNum AND IsNull(AdmNum, '') = '')
    BEGIN
        RAISERROR('The out-patient visit cannot be consolidated.', 16, 1)
        RETURN 1
    END
    -- The visit's primary account: whose money a visit line naming no account is.
    SET @VisitAccount = dbo.fn_VELK_BillPrimaryAccount(@OPDID)
    -- Each line as it will be carried, with the account it will name.
    SELECT l.LineID,
        CASE WHEN IsNull(LTrim(RTrim(l.AccountNum)), '') = '' AND v.Paid = 1 THEN NullIf(@VisitAccount, '') ELSE l.AccountNum END AS AccountNum
    INTO #Carried
    FROM tbBillOPDailyOut l
    JOIN vwVelkOutPatientLines v ON v.LineID = l.LineID
    WHERE l.IDNum = @OPDID AND l.ConsolidatedFrom IS NULL
    CREATE TABLE #LineAccounts (Seq int, IDNum varchar(10), AccountNum varchar(20), RevenueID varchar(5), DrCr varchar(1),
        ItemID varchar(20), Lgrp varchar(1))
    INSERT INTO #LineAccounts (Seq, IDNum, AccountNum, RevenueID, DrCr, ItemID, Lgrp)
    SELECT l.LineID, @IDNum, c.AccountNum, l.RevenueID, l.DrCr, l.ItemID, l.LGRP
    FROM tbBillOPDailyOut l JOIN #Carried c ON c.LineID = l.LineID
    EXEC @Refused = sp_VELK_CheckLinesAccounts
    DROP TABLE #LineAccounts
    IF @Refused <> 0 RETURN 1
    BEGIN TRAN
    INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr,
        PostingCode, AccountNum, ARDisbursement, ARDisbursementDate, ManualReceiptDate, LocationID, LGRP, ConsolidatedFrom)
    SELECT @IDNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity, l.Amount, l.UserID, l.TransDate, l.RoomID, l.DrCr,
        l.PostingCode, c.AccountNum, l.ARDisbursement, l.ARDisbursementDate, l.ManualReceiptDate, l.LocationID, l.LGRP, @OPDID
    FROM tbBillOPDailyOut l JOIN #Carried c ON c.LineID = l.LineID
    ORDER BY l.LineID
    INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr,
        PostingCode, AccountNum, LocationID, LGRP, ConsolidatedFrom)
    SELECT IDNum, HospNum, RefNum, RevenueID, ItemID, -Quantity, -Amount, @UserID, GetDate(), RoomID, DrCr,
        PostingCode, AccountNum, LocationID, LGRP, @OPDID
    FROM tbBillOPDailyOut
    WHERE IDNum = @OPDID AND ConsolidatedFrom IS NULL
    ORDER BY LineID
    UPDATE Patient_Data..tbOutPatient SET AdmNum = @IDNum WHERE IDNum = @OPDID AND HospNum = @HospNum
    INSERT INTO tbBillConsolidation (IDNum, OPDID, HospNum, Amount, UserID, ConsolidateDate)
    VALUES (@IDNum, @OPDID, @HospNum, @Amount, @UserID, GetDate())
    UPDATE tbVelkMaster SET UserID = @UserID, LastUpdateAR = GetDate() WHERE IDNum = @IDNum
    COMMIT TRAN
    DROP TABLE #Carried
    RETURN 0
END
