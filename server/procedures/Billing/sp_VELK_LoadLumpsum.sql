-- An official receipt with its collector's and paying account's names.
CREATE PROCEDURE sp_VELK_LoadLumpsum
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT o.RefNum, IsNull(o.CollectorID, '') AS CollectorID, IsNull(k.Name, '') AS CollectorName,
        IsNull(o.AccountNum, '') AS AccountNum, IsNull(c.Company, '') AS Company, o.TransDate, o.Amount
    FROM tbCashORMaster o
    LEFT JOIN tbCashCollector k ON k.CollectorID = o.CollectorID
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    WHERE o.RefNum = @RefNum
END
