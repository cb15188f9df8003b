-- What an official receipt paid outside the accounts' ledgers: the lump sums the cashier set
-- apart from it and what it paid on clinic rentals (fn_VELK_RentalReceiptUse).
CREATE FUNCTION fn_VELK_ReceiptSetApart (@RefNum varchar(20))
RETURNS money
AS
BEGIN
    RETURN IsNull((SELECT Sum(l.Amount) FROM tbCashLumpSum l WHERE l.RefNum = @RefNum), 0)
        + dbo.fn_VELK_RentalReceiptUse(@RefNum)
END
