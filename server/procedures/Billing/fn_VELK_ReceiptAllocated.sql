-- What an official receipt has paid out: what its ledger lines paid on accounts
-- (vwVelkReceiptPayments, read by its number) and what it paid outside them
-- (fn_VELK_ReceiptSetApart). For one receipt; a report of many fills its receipts' figures
-- with sp_VELK_FillReceiptPayments.
CREATE FUNCTION fn_VELK_ReceiptAllocated (@RefNum varchar(20))
RETURNS money
AS
BEGIN
    RETURN IsNull((SELECT Sum(Amount) FROM vwVelkReceiptPayments WHERE RefNum = @RefNum), 0)
        + dbo.fn_VELK_ReceiptSetApart(@RefNum)
END
