-- For the receipts of the caller's #Receipts (RefNum, SetApart): copies their payment lines
-- (vwVelkReceiptPayments) into the caller's #ReceiptPayments (RefNum, IDNum, HospNum,
-- AccountNum, Amount, TransDate, IsFee, DoctorID, Allocated) and sets each receipt's SetApart
-- (fn_VELK_ReceiptSetApart). What a receipt has left is its amount less the Amount of its
-- lines and its SetApart.
-- The lines are read one receipt at a time by its number: so the ledgers are searched
-- through their RefNum indexes and a report costs what its receipts' lines cost. (Joined to
-- the set of receipts, the ledger-lines view would be read whole.)
CREATE PROCEDURE sp_VELK_FillReceiptPayments
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @RefNum varchar(20)
    SELECT @RefNum = Min(RefNum) FROM #Receipts
    WHILE @RefNum IS NOT NULL
    BEGIN
        INSERT INTO #ReceiptPayments (RefNum, IDNum, HospNum, AccountNum, Amount, TransDate, IsFee, DoctorID, Allocated)
        SELECT @RefNum, p.IDNum, p.HospNum, p.AccountNum, p.Amount, p.TransDate, p.IsFee, p.DoctorID, p.Allocated
        FROM vwVelkReceiptPayments p
        WHERE p.RefNum = @RefNum
        UPDATE #Receipts SET SetApart = dbo.fn_VELK_ReceiptSetApart(@RefNum) WHERE RefNum = @RefNum
        SELECT @RefNum = Min(RefNum) FROM #Receipts WHERE RefNum > @RefNum
    END
END
