-- An official receipt for a batch allocation: its status ("C" cancelled), account and
-- company, date, amount and what is left of it: the amount less the hospital-bill and
-- fee payments allocated from it ("CP", "FP" lines of an admission) and the lump sums the
-- cashier set apart. Discounts and taxes take nothing from a receipt.
CREATE PROCEDURE VELK_LoadCPReceiptInfo
    @ORNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IsNull(o.Status, '') AS Status, IsNull(o.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
        IsNull(o.Amount, 0)
          - IsNull((SELECT Sum(a.Amount) FROM tbVELKAllocatedCharges a
                    WHERE a.RefNum = o.RefNum AND a.TransCode IN ('CP', 'FP') AND IsNull(a.IDNum, '') <> ''), 0)
          - IsNull((SELECT Sum(l.Amount) FROM tbCashLumpSum l WHERE l.RefNum = o.RefNum), 0) AS UnAllocatedamount,
        o.TransDate, IsNull(o.Amount, 0) AS ReceiptAmount
    FROM tbCashORMaster o
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    WHERE o.RefNum = @ORNum
END
