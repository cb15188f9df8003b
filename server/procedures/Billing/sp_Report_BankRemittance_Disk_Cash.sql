-- The bank payroll records of a period from the cash patients' fees.
CREATE PROCEDURE sp_Report_BankRemittance_Disk_Cash
    @StartDate varchar(10),
    @EndDate varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    EXEC sp_Velk_FillBankRemittance @StartDate, @EndDate, 'C', 'CA'
END
