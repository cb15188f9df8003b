-- The doctors' fees collected in a period, one row per receipt and doctor, with the tax
-- withheld, what the card company or bank keeps and what is left for the doctor.
--   @CopyKind     1 doctors without a bank account, 2 with one, 3 and 4 both
--   @TaxLetter    W: the tax is withheld at the fee's rate (else the doctor's); O: none
--   @ClassLetter  I in-patients, C cash patients, A AR patients, O out-patients, '' every class
--   @Kind         CA: what the DETAILED page lists (in- and out-patients' cash fees, every
--                 fee of cash and AR patients); CH checks; CD cards
--   @Unposted     1: only fees not yet paid out
--   @GroupBy      the order of the grouped reports: D by day, T by tax rate, else by doctor
CREATE PROCEDURE sp_Velk_DoctorsFeeLines
    @StartDate varchar(10),
    @EndDate varchar(10),
    @DoctorID varchar(10),
    @CopyKind int,
    @TaxLetter varchar(1),
    @ClassLetter varchar(1),
    @Kind varchar(2),
    @Unposted varchar(1),
    @GroupBy varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Start datetime
    DECLARE @After datetime
    DECLARE @Doctor varchar(10)
    SET @Start = Convert(datetime, @StartDate)
    SET @After = DateAdd(day, 1, Convert(datetime, @EndDate))
    SET @Doctor = LTrim(RTrim(IsNull(@DoctorID, '')))

    SELECT l.TransDate, l.TransDay, l.BankAccount, l.ItemID, l.DoctorName, l.IDNum, l.PxName, l.RefNum, l.Amount,
           l.WithholdingTax, l.WTax, l.Percentage AS CardPercentage, l.Percentage AS CheckPercentage,
           l.Charge, l.Amount - l.WTax - l.Charge AS NetAmount,
           l.PayDate AS CardDate, l.PayDate AS CheckDate, l.ClearingDays AS CardDay, l.ClearingDays AS CheckDay,
           l.Remarks AS CardRemarks, l.Remarks AS CheckRemarks, l.CardNumber, l.CheckNumber, l.Bank
    FROM (SELECT f.TransDate, Convert(datetime, Convert(varchar(10), f.TransDate, 101)) AS TransDay,
                 IsNull(d.BankAccount, '') AS BankAccount, f.DoctorID AS ItemID,
                 'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) AS DoctorName,
                 f.IDNum, LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) AS PxName,
                 IsNull(f.RefNum, '') AS RefNum, f.Amount,
                 IsNull(f.TaxRate * 100, IsNull(d.WithholdingTax, 0)) AS WithholdingTax,
                 CASE WHEN @TaxLetter = 'W'
                      THEN Convert(money, Round(f.Amount * IsNull(f.TaxRate * 100, IsNull(d.WithholdingTax, 0)) / 100, 2))
                      ELSE Convert(money, 0) END AS WTax,
                 IsNull(f.ChargePercent, 0) AS Percentage,
                 Convert(money, Round(f.Amount * IsNull(f.ChargePercent, 0) / 100, 2)) AS Charge,
                 f.CardCheckDate AS PayDate, IsNull(f.ClearingDays, 0) AS ClearingDays, IsNull(f.Remarks, '') AS Remarks,
                 IsNull(f.CardNumber, '') AS CardNumber, IsNull(f.CheckNumber, '') AS CheckNumber, IsNull(f.Bank, '') AS Bank
          FROM tbVelkDoctorsFeeCollected f
          LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.DoctorID
          LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = f.HospNum
          WHERE f.TransDate >= @Start AND f.TransDate < @After
            AND (@ClassLetter = '' OR f.ClassCode = @ClassLetter)
            AND (@Doctor = '' OR f.DoctorID = @Doctor)
            AND (f.TransType = @Kind OR (@Kind = 'CA' AND @ClassLetter IN ('C', 'A')))
            AND (@Unposted <> '1' OR f.PostedDate IS NULL)
            AND (@CopyKind NOT IN (1, 2)
                 OR (@CopyKind = 1 AND LTrim(RTrim(IsNull(d.BankAccount, ''))) = '')
                 OR (@CopyKind = 2 AND LTrim(RTrim(IsNull(d.BankAccount, ''))) <> ''))) l
    ORDER BY CASE WHEN @GroupBy = 'D' THEN l.TransDay END,
             CASE WHEN @GroupBy = 'T' THEN l.WithholdingTax END,
             l.DoctorName, l.ItemID, l.TransDate, l.RefNum
END
