-- For the receipts of the caller's #Receipts (RefNum, SetApart): copies their payment lines
-- (vwVelkReceiptPayments) into the caller's #ReceiptPayments (RefNum, IDNum, HospNum,
-- AccountNum, Amount, TransDate, IsFee, DoctorID, Allocated) and sets each receipt's SetApart
-- (fn_VELK_ReceiptSetApart). What a receipt has left is its amount less the Amount of its
-- lines and its SetApart.
-- The lines are gathered in one plain (ungrouped) read by receipt number: so each ledger is
-- searched through its RefNum index and a report costs what its receipts' lines cost.
CREATE PROCEDURE sp_VELK_FillReceiptPayments
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO #ReceiptPayments (RefNum, IDNum, HospNum, AccountNum, Amount, TransDate, IsFee, DoctorID, Allocated)
    SELECT p.RefNum, p.IDNum, p.HospNum, p.AccountNum, p.Amount, p.TransDate, p.IsFee, p.DoctorID, p.Allocated
    FROM vwVelkReceiptPayments p
    WHERE p.RefNum IN (SELECT RefNum FROM #Receipts)
    UPDATE #Receipts SET SetApart = dbo.fn_VELK_ReceiptSetApart(RefNum)
END
