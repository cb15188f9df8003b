-- The check lines of a period not yet paid out to the doctors, for the disbursement's Check
-- list: only the columns the list shows, in the doctors' order.
CREATE PROCEDURE sp_Bill_DoctorsReport_Check
    @StartDate varchar(10),
    @EndDate varchar(10),
    @ClassLetter varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Start datetime
    DECLARE @After datetime
    SET @Start = Convert(datetime, @StartDate)
    SET @After = DateAdd(day, 1, Convert(datetime, @EndDate))
    SELECT f.TransDate, IsNull(d.BankAccount, '') AS BankAccount, f.DoctorID AS ItemID,
           'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) AS DoctorName,
           f.IDNum, LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) AS PxName, f.Amount,
           IsNull(f.TaxRate * 100, IsNull(d.WithholdingTax, 0)) AS WithholdingTax,
           Convert(money, Round(f.Amount * IsNull(f.TaxRate * 100, IsNull(d.WithholdingTax, 0)) / 100, 2)) AS WTax,
           IsNull(f.ChargePercent, 0) AS CheckPercentage,
           f.Amount - Convert(money, Round(f.Amount * IsNull(f.TaxRate * 100, IsNull(d.WithholdingTax, 0)) / 100, 2))
               - Convert(money, Round(f.Amount * IsNull(f.ChargePercent, 0) / 100, 2)) AS NetAmount,
           f.CardCheckDate AS CheckDate, IsNull(f.ClearingDays, 0) AS CheckDay, IsNull(f.Remarks, '') AS CheckRemarks
    FROM tbVelkDoctorsFeeCollected f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.DoctorID
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = f.HospNum
    WHERE f.TransDate >= @Start AND f.TransDate < @After
      AND f.ClassCode = @ClassLetter AND f.TransType = 'CH' AND f.PostedDate IS NULL
    ORDER BY DoctorName, f.DoctorID, f.TransDate, f.RefNum
END
