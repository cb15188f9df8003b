-- What decides who carries an admission's or visit's bill, as one text: the bill's account
-- (its receivable row's, its admission's, its visit's), its partition row, its fee moves, its
-- line splits, its per-item splits and the HMO marks of its charge lines. They hang together:
-- a window that writes one of them shows the others as it read them, so a change of any of them
-- by another copy makes its view stale.
-- A window that divides the bill or changes its account reads it when it loads and hands it
-- to its save, which is refused when the bill's text is no longer the same: another copy
-- changed the bill meanwhile, and a save over it would undo that copy's work unseen.
--   Amounts are written with their four decimals and a missing one as "N", so that two
-- different rows never give the same text. The line splits and per-item splits are written
-- anew by every save (a cleared account's rows deleted, the new ones inserted): their count and
-- their highest row number, which is never given twice, change with every save. The marks are
-- changed in place: their count, their total and each marked line are in the text.
CREATE FUNCTION fn_VELK_BillStamp (@IDNum varchar(10))
RETURNS varchar(8000)
AS
BEGIN
    DECLARE @Stamp varchar(8000)
    SET @Stamp = 'A:' + IsNull((SELECT LTrim(RTrim(IsNull(AccountNum, ''))) FROM tbVelkMaster WHERE IDNum = @IDNum), '-')
               + '/' + IsNull((SELECT LTrim(RTrim(IsNull(AccountNum, ''))) FROM Patient_Data..tbPatient WHERE IDNum = @IDNum), '-')
               + '/' + IsNull((SELECT LTrim(RTrim(IsNull(AccountNum, ''))) FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum), '-')
    -- The partition row a few columns at a time: one chain of all its columns is too deep for the
    -- embedded server's parser.
    SELECT @Stamp = @Stamp + '|P:' + LTrim(RTrim(IsNull(PrimaryAccount, ''))) + ',' + LTrim(RTrim(IsNull(Account1, '')))
               + ',' + LTrim(RTrim(IsNull(Account2, ''))) + ',' + LTrim(RTrim(IsNull(Account3, '')))
               + ',' + LTrim(RTrim(IsNull(Account4, ''))) + ',' + LTrim(RTrim(IsNull(Account5, '')))
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    SELECT @Stamp = @Stamp + ',' + IsNull(Convert(varchar(40), Cast(PrimaryAccountAmount AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(Account1Amount AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(Account2Amount AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(Account3Amount AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(Account4Amount AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(Account5Amount AS decimal(19, 4))), 'N')
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    SELECT @Stamp = @Stamp + ',' + IsNull(Convert(varchar(40), Cast(HospBillPrimary AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(HospBill1 AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(HospBill2 AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(HospBill3 AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(HospBill4 AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(HospBill5 AS decimal(19, 4))), 'N')
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    SELECT @Stamp = @Stamp + ',' + IsNull(Convert(varchar(40), Cast(ProfFeePrimary AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(ProfFee1 AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(ProfFee2 AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(ProfFee3 AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(ProfFee4 AS decimal(19, 4))), 'N')
               + ',' + IsNull(Convert(varchar(40), Cast(ProfFee5 AS decimal(19, 4))), 'N')
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    SELECT @Stamp = @Stamp + '|M:' + LTrim(RTrim(IsNull(ItemID, ''))) + ',' + LTrim(RTrim(IsNull(ToAccount, '')))
               + ',' + LTrim(RTrim(IsNull(FromAccount, '')))
               + ',' + IsNull(Convert(varchar(40), Cast(Amount AS decimal(19, 4))), 'N')
    FROM tbVelkProfFeeTransfer WHERE IDNum = @IDNum
    ORDER BY LTrim(RTrim(IsNull(ItemID, ''))), LTrim(RTrim(IsNull(ToAccount, ''))), LTrim(RTrim(IsNull(FromAccount, ''))), Amount
    SELECT @Stamp = @Stamp + '|H:' + Convert(varchar(12), Count(*)) + ',' + IsNull(Convert(varchar(12), Max(LineID)), 'N')
    FROM tbBillHMOCharges WHERE IDNum = @IDNum
    SELECT @Stamp = @Stamp + '|I:' + Convert(varchar(12), Count(*)) + ',' + IsNull(Convert(varchar(12), Max(LineID)), 'N')
    FROM tbBillHMOChargesDetailed_TEMP WHERE IDNum = @IDNum
    SELECT @Stamp = @Stamp + '|T:' + Convert(varchar(12), Count(*)) + ',' + IsNull(Convert(varchar(40), Cast(Sum(Amount) AS decimal(19, 4))), 'N')
    FROM tmpHMO WHERE IDNum = @IDNum AND IsNull(isHMO, '') <> ''
    SELECT @Stamp = @Stamp + ';' + LTrim(RTrim(IsNull(Refnum, ''))) + ',' + LTrim(RTrim(IsNull(RevenueID, '')))
               + ',' + LTrim(RTrim(IsNull(ItemID, ''))) + '=' + isHMO
    FROM tmpHMO WHERE IDNum = @IDNum AND IsNull(isHMO, '') <> ''
    ORDER BY LTrim(RTrim(IsNull(Refnum, ''))), LTrim(RTrim(IsNull(RevenueID, ''))), LTrim(RTrim(IsNull(ItemID, ''))), isHMO
    RETURN @Stamp
END
