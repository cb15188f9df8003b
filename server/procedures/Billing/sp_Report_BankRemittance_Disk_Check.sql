-- The bank payroll records of a period from the check fees of every class.
CREATE PROCEDURE sp_Report_BankRemittance_Disk_Check
    @StartDate varchar(10),
    @EndDate varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    EXEC sp_Velk_FillBankRemittance @StartDate, @EndDate, '', 'CH'
END
