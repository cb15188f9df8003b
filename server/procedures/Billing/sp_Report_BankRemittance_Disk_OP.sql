-- The bank payroll records of a period from the out-patients' cash fees.
CREATE PROCEDURE sp_Report_BankRemittance_Disk_OP
    @StartDate varchar(10),
    @EndDate varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    EXEC sp_Velk_FillBankRemittance @StartDate, @EndDate, 'O', 'CA'
END
