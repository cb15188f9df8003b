-- The credit and collection report figures of the latest month kept, one row per account:
-- its name, number and class, the beginning balance, the receivables of the month and its
-- collections answered negative, so that the three add up to the ending balance.
CREATE PROCEDURE sp_Velk_Search_Upload_Data_For_tbVelkCreditAndCollectionReportForWQZ_Main
AS
BEGIN
    SET NOCOUNT ON
    SELECT IsNull(c.Company, f.AccountNum) AS AccountName, f.AccountNum, f.Class,
           f.BeginningBalance, f.AR, -f.Collection AS Collection
    FROM tbVelkCreditAndCollectionReportForWQZ f
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = f.AccountNum
    WHERE f.ReportMonth = (SELECT Max(ReportMonth) FROM tbVelkCreditAndCollectionReportForWQZ)
    ORDER BY AccountName
END
