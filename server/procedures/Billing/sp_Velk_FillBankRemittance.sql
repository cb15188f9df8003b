-- Fills the bank payroll work table with the fees of a period: one record per doctor with a
-- bank account, what is paid out after the tax withheld (at the fee's rate, else the
-- doctor's) and what the card company or bank keeps. The record: the bank account
-- left-justified in 16, "LAST, FIRST" in 40, the amount in centavos as 13 zero-filled digits.
--   @ClassLetter  I, O, C, A, or '' for every class
--   @Kind         CA: the DETAILED page's fees of the class (cash fees of in- and
--                 out-patients, every fee of cash and AR patients); CD cards; CH checks
CREATE PROCEDURE sp_Velk_FillBankRemittance
    @StartDate varchar(10),
    @EndDate varchar(10),
    @ClassLetter varchar(1),
    @Kind varchar(2)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Start datetime
    DECLARE @After datetime
    SET @Start = Convert(datetime, @StartDate)
    SET @After = DateAdd(day, 1, Convert(datetime, @EndDate))

    DELETE FROM tbVelkBankRemittance

    INSERT INTO tbVelkBankRemittance (DoctorID, DoctorName, BankAccount, NetAmount, Record)
    SELECT p.DoctorID, p.DoctorName, p.BankAccount, p.NetAmount,
           Left(p.BankAccount + Space(16), 16) + Left(p.DoctorName + Space(40), 40)
           + Right(Replicate('0', 13) + Convert(varchar(20), Convert(bigint, Round(p.NetAmount * 100, 0))), 13)
    FROM (SELECT f.DoctorID,
                 Max(LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, '')))) AS DoctorName,
                 Max(LTrim(RTrim(d.BankAccount))) AS BankAccount,
                 Sum(f.Amount - Convert(money, Round(f.Amount * IsNull(f.TaxRate * 100, IsNull(d.WithholdingTax, 0)) / 100, 2))
                     - Convert(money, Round(f.Amount * IsNull(f.ChargePercent, 0) / 100, 2))) AS NetAmount
          FROM tbVelkDoctorsFeeCollected f
          JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.DoctorID
          WHERE f.TransDate >= @Start AND f.TransDate < @After
            AND LTrim(RTrim(IsNull(d.BankAccount, ''))) <> ''
            AND (@ClassLetter = '' OR f.ClassCode = @ClassLetter)
            AND (f.TransType = @Kind OR (@Kind = 'CA' AND @ClassLetter IN ('C', 'A')))
          GROUP BY f.DoctorID) p
    WHERE p.NetAmount > 0
END
