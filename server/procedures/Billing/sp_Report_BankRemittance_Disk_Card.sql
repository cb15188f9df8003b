-- The bank payroll records of a period from the card fees of every class.
CREATE PROCEDURE sp_Report_BankRemittance_Disk_Card
    @StartDate varchar(10),
    @EndDate varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    EXEC sp_Velk_FillBankRemittance @StartDate, @EndDate, '', 'CD'
END
