-- The discharged patients a payer can be billed for: the receivables of one account (or,
-- with a business class, of every account of the class), in-patients "I", out-patients "O"
-- or both "A", discharged within the period unless the flag is 1. An admission already on
-- a transmittal of its account that is not cancelled is left out. The first six columns
-- are the patient's name, the admission, the discharge date, the hospital bill, the paying
-- account and its business class.
--
-- The bill is the one fn_VELK_HospitalBill gives (the ledger lines' hospital side), summed
-- here from each listed admission's lines: a month's list of a large HMO runs to thousands
-- of rows, and a function call per row costs as much again as the list itself.
CREATE PROCEDURE sp_VELK_LoadPatientsPerAccountNum_New
    @AccountNum varchar(20),
    @PatientType varchar(1),
    @StartDate varchar(10),
    @EndDate varchar(10),
    @BusinessClass varchar(10),
    @ExcludeDate varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @dStart datetime
    DECLARE @dEnd datetime
    DECLARE @Class varchar(10)
    SET @dStart = Convert(datetime, @StartDate)
    SET @dEnd = DateAdd(day, 1, Convert(datetime, @EndDate))
    SET @Class = IsNull(@BusinessClass, '')
    -- The patients with what each admission owes on the hospital bill: its lines summed
    -- through each line table's own view, correlated to the admission, so that only its
    -- lines are read (through the table's index of admissions). One statement, no work
    -- table: one made and dropped at each call would have the reading prepared anew.
    SELECT LTrim(RTrim(IsNull(M.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(M.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(M.MiddleName, ''))) AS PatientName,
        V.IDNum, Convert(varchar(10), V.DcrDate, 101) AS DcrDate,
        Convert(money, IsNull((SELECT Sum(l.HospitalAmount) FROM vwVelkInPatientLines l WHERE l.IDNum = V.IDNum), 0)
            + IsNull((SELECT Sum(l.HospitalAmount) FROM vwVelkOutPatientLines l WHERE l.IDNum = V.IDNum), 0)) AS Amount,
        V.AccountNum AS Company, IsNull(B.BusinessClass, '') AS Class
    FROM tbVelkMaster V
    LEFT JOIN Build_File..tbCoCompany C ON C.AccountNum = V.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass B ON B.Code = C.BusinessClassID
    LEFT JOIN Patient_Data..tbMaster M ON M.HospNum = V.HospNum
    WHERE V.AccountNum IN (SELECT @AccountNum WHERE @Class = ''
                           UNION ALL SELECT AccountNum FROM Build_File..tbCoCompany WHERE @Class <> '' AND BusinessClassID = @Class)
      AND (@PatientType = 'A' OR V.PatientType = @PatientType)
      AND V.DcrDate IS NOT NULL
      AND (@ExcludeDate = '1' OR (V.DcrDate >= @dStart AND V.DcrDate < @dEnd))
      AND NOT EXISTS (SELECT 1 FROM tbVelkInvoiceDetail D LEFT JOIN tbVelkInvoiceMaster I ON I.InvoiceNumber = D.InvoiceNumber
                      WHERE D.IDNum = V.IDNum AND D.AccountNum = V.AccountNum AND IsNull(I.Status, '') <> 'C')
    ORDER BY PatientName, V.IDNum
END
