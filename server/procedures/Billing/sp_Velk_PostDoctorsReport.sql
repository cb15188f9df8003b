-- Records the disbursement report of a period, transaction type and class as posted (a
-- second record of the same report fails on the key) and files the fees paid out under it:
-- one header per doctor under the document number class letter, the period end as yymmdd
-- and the transaction type ("CC" for every out-patient report).
CREATE PROCEDURE sp_Velk_PostDoctorsReport
    @StartDate varchar(10),
    @EndDate varchar(10),
    @UserID varchar(20),
    @TransType varchar(2),
    @ClassLetter varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Start datetime
    DECLARE @End datetime
    DECLARE @DocNumber varchar(9)
    SET @Start = Convert(datetime, @StartDate)
    SET @End = Convert(datetime, @EndDate)
    SET @DocNumber = dbo.fn_Velk_DisbursementDocNumber(@End, @TransType, @ClassLetter)

    INSERT INTO tbVelkPostedDoctorsReport (StartDate, EndDate, TransType, ClassCode, UserId, DatePosted)
    VALUES (@Start, @End, @TransType, @ClassLetter, @UserID, GetDate())

    -- The fees of the report paid out and not yet filed: cash reports take the cash fees
    -- of in- and out-patients, check and card reports their own, cash and AR patients' every fee.
    SELECT f.CollectionID, f.DoctorID, f.Amount,
           IsNull(f.TaxRate * 100, IsNull(d.WithholdingTax, 0)) AS Rate,
           Convert(money, Round(f.Amount * IsNull(f.TaxRate * 100, IsNull(d.WithholdingTax, 0)) / 100, 2)) AS WTax,
           Convert(money, Round(f.Amount * IsNull(f.ChargePercent, 0) / 100, 2)) AS Charge
    INTO #Filed
    FROM tbVelkDoctorsFeeCollected f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.DoctorID
    WHERE f.TransDate >= @Start AND f.TransDate < DateAdd(day, 1, @End)
      AND f.ClassCode = @ClassLetter AND f.PostedDate IS NOT NULL AND f.DocNumber IS NULL
      AND (f.TransType = CASE @TransType WHEN 'CC' THEN 'CA' ELSE @TransType END OR @TransType IN ('CA', 'AR'))

    INSERT INTO tbbillPostedDisbHeader (DocNumber, DoctorID, DisbursementDate, GrossAmount, WithholdingTax, WTax, NetAmount, UserID)
    SELECT @DocNumber, DoctorID, @End, Sum(Amount), Max(Rate), Sum(WTax), Sum(Amount - WTax - Charge), @UserID
    FROM #Filed
    GROUP BY DoctorID

    UPDATE tbVelkDoctorsFeeCollected SET DocNumber = @DocNumber
    WHERE CollectionID IN (SELECT CollectionID FROM #Filed)
    DROP TABLE #Filed
END
