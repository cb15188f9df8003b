-- Brings the headers of a posted disbursement document in line with the fees filed under
-- it: one header per doctor with the gross fee, the tax withheld and what is paid out. A
-- doctor whose fees were all taken back loses the header; a header that stays keeps its
-- remittance date. Several postings of one period end (one doctor first, the others later)
-- share the document. Without a user (an unposting) the headers that stay keep theirs.
CREATE PROCEDURE sp_Velk_RefileDisbHeaders
    @DocNumber varchar(9),
    @DisbursementDate datetime,
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT f.DoctorID, Sum(f.Amount) AS GrossAmount,
           Max(IsNull(f.TaxRate * 100, IsNull(d.WithholdingTax, 0))) AS Rate,
           Sum(Convert(money, Round(f.Amount * IsNull(f.TaxRate * 100, IsNull(d.WithholdingTax, 0)) / 100, 2))) AS WTax,
           Sum(f.Amount - Convert(money, Round(f.Amount * IsNull(f.TaxRate * 100, IsNull(d.WithholdingTax, 0)) / 100, 2))
               - Convert(money, Round(f.Amount * IsNull(f.ChargePercent, 0) / 100, 2))) AS NetAmount
    INTO #Doctors
    FROM tbVelkDoctorsFeeCollected f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.DoctorID
    WHERE f.DocNumber = @DocNumber
    GROUP BY f.DoctorID

    DELETE FROM tbbillPostedDisbHeader
    WHERE DocNumber = @DocNumber AND DoctorID NOT IN (SELECT DoctorID FROM #Doctors)

    UPDATE h SET GrossAmount = x.GrossAmount, WithholdingTax = x.Rate, WTax = x.WTax, NetAmount = x.NetAmount, UserID = IsNull(@UserID, h.UserID)
    FROM tbbillPostedDisbHeader h
    JOIN #Doctors x ON x.DoctorID = h.DoctorID
    WHERE h.DocNumber = @DocNumber

    INSERT INTO tbbillPostedDisbHeader (DocNumber, DoctorID, DisbursementDate, GrossAmount, WithholdingTax, WTax, NetAmount, UserID)
    SELECT @DocNumber, x.DoctorID, @DisbursementDate, x.GrossAmount, x.Rate, x.WTax, x.NetAmount, @UserID
    FROM #Doctors x
    WHERE x.DoctorID NOT IN (SELECT DoctorID FROM tbbillPostedDisbHeader WHERE DocNumber = @DocNumber)
    DROP TABLE #Doctors
END
