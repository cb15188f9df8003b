-- The posted professional-fee disbursements of a period, one row per document and doctor,
-- for the posted, accounting and consolidated reports.
--   @DoctorID        empty: every doctor
--   @CopyKind        1 doctors without a bank account, 2 with one, else both
--   @ClassLetter     the document's class letter (I, O, C, A); empty: every class
--   @TransType       the document's transaction type (CC, CH, CD, CA, AR); empty: every type
--   @RemittanceDate  empty: whatever the remittance date; else documents remitted that day
CREATE PROCEDURE sp_Velk_RepPostedDisbursement
    @StartDate varchar(10),
    @EndDate varchar(10),
    @DoctorID varchar(10),
    @CopyKind int,
    @ClassLetter varchar(1),
    @TransType varchar(2),
    @RemittanceDate varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Start datetime
    DECLARE @After datetime
    DECLARE @Doctor varchar(10)
    SET @Start = Convert(datetime, @StartDate)
    SET @After = DateAdd(day, 1, Convert(datetime, @EndDate))
    SET @Doctor = LTrim(RTrim(IsNull(@DoctorID, '')))
    SELECT h.DocNumber, h.DisbursementDate, h.RemittanceDate, h.DoctorID,
           'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) AS DoctorName,
           IsNull(d.BankAccount, '') AS BankAccount, h.GrossAmount, IsNull(h.WithholdingTax, 0) AS WithholdingTax,
           h.WTax, h.NetAmount
    FROM tbbillPostedDisbHeader h
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = h.DoctorID
    WHERE h.DisbursementDate >= @Start AND h.DisbursementDate < @After
      AND (@Doctor = '' OR h.DoctorID = @Doctor)
      AND (IsNull(@ClassLetter, '') = '' OR Left(h.DocNumber, 1) = @ClassLetter)
      AND (IsNull(@TransType, '') = '' OR Right(h.DocNumber, 2) = @TransType)
      AND (IsNull(@RemittanceDate, '') = '' OR h.RemittanceDate = Convert(datetime, @RemittanceDate))
      AND (@CopyKind NOT IN (1, 2)
           OR (@CopyKind = 1 AND LTrim(RTrim(IsNull(d.BankAccount, ''))) = '')
           OR (@CopyKind = 2 AND LTrim(RTrim(IsNull(d.BankAccount, ''))) <> ''))
    ORDER BY DoctorName, h.DoctorID, h.DisbursementDate, h.DocNumber
END
