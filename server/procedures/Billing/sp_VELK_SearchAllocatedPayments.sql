-- The official receipts of paying accounts whose OR number starts with the text given (all
-- of them for an empty text). For an allocation of payment ("P") every such receipt; for an
-- adjustment or correction ("A") only receipts something was already allocated from.
CREATE PROCEDURE sp_VELK_SearchAllocatedPayments
    @ORNum varchar(20),
    @FormType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    SELECT o.RefNum AS ORNum, o.AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
        Convert(varchar(10), o.TransDate, 101) AS TransDate, IsNull(o.CheckNum, '') AS CheckNum,
        o.Amount, IsNull(o.CollectorID, '') AS CollectorID, IsNull(o.CompanyID, '') AS CompanyID
    FROM tbCashORMaster o
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    WHERE IsNull(o.AccountNum, '') <> ''
      AND o.RefNum LIKE LTrim(RTrim(IsNull(@ORNum, ''))) + '%'
      AND (IsNull(@FormType, 'P') <> 'A'
           OR EXISTS (SELECT 1 FROM tbVELKAllocatedCharges a WHERE a.RefNum = o.RefNum AND IsNull(a.IDNum, '') <> ''))
    ORDER BY o.TransDate, o.RefNum
END
