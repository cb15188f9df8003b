-- The invoice (transmittal) a company lump sum is allocated over: its status ("C"
-- cancelled), its paying account and the account's company name and ID. A number that was
-- cancelled and issued again answers the live transmittal.
CREATE PROCEDURE VELK_CheckInvoiceNumber
    @InvoiceNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT TOP 1 IsNull(i.Status, '') AS Status, i.AccountNum, c.Company, c.CompanyID
    FROM tbVelkInvoiceMaster i
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = i.AccountNum
    WHERE i.InvoiceNumber = @InvoiceNum
    ORDER BY CASE WHEN IsNull(i.Status, '') = 'C' THEN 1 ELSE 0 END
END
