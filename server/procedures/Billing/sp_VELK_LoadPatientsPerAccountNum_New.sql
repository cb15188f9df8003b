-- The discharged patients a payer can be billed for: the receivables of one account (or,
-- with a business class, of every account of the class), in-patients "I", out-patients "O"
-- or both "A", discharged within the period unless the flag is 1. An admission already on
-- a transmittal of its account that is not cancelled is left out. The first six columns
-- are the patient's name, the admission, the discharge date, the hospital bill, the paying
-- account and its business class.
--
-- The bill is the one fn_VELK_HospitalBill gives (the ledger lines' hospital side), summed
-- here from each listed admission's lines: a month's list of a large HMO runs to thousands
-- of rows, and a function call per row costs as much again as the list itself. Of a bill
-- partitioned among several accounts, the amount is the listed account's part of it.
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
    -- lines are read (through the table's index of admissions). A bill partitioned among
    -- several accounts is listed for each of them (the patient's own part under the
    -- patient's own account number) with what that account owes of the hospital bill
    -- (sp_VELK_FillAccountsOwed, the partitioned bills of the accounts asked only).
    CREATE TABLE #ListAccounts (AccountNum varchar(20) PRIMARY KEY)
    INSERT INTO #ListAccounts (AccountNum)
    SELECT @AccountNum WHERE @Class = ''
    UNION SELECT AccountNum FROM Build_File..tbCoCompany WHERE @Class <> '' AND BusinessClassID = @Class
    CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY)
    -- The partitioned bills the accounts pay (a blank primary is the bill's own account).
    -- One account (no business class) is asked by equality: a constant is carried into
    -- each branch of the view and answered by its table's index of accounts; a list read
    -- from a table is not carried, and every branch would be read whole.
    INSERT INTO #OwedAdmissions (IDNum)
    SELECT b.IDNum FROM vwVelkBillPayers b
    WHERE @Class = '' AND b.AccountNum = @AccountNum
      AND b.IDNum IN (SELECT p.IDNum FROM tbVelkMultipleCompanyMaster p)
    UNION
    SELECT b.IDNum FROM vwVelkBillPayers b
    WHERE @Class <> '' AND b.AccountNum IN (SELECT AccountNum FROM #ListAccounts)
      AND b.IDNum IN (SELECT p.IDNum FROM tbVelkMultipleCompanyMaster p)
    CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
        FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    IF EXISTS (SELECT 1 FROM #OwedAdmissions)
        EXEC sp_VELK_FillAccountsOwed '12/31/9999', 0, 0
    SELECT PatientName, IDNum, DcrDate, Amount, Company, Class FROM (
    SELECT LTrim(RTrim(IsNull(M.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(M.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(M.MiddleName, ''))) AS PatientName,
        V.IDNum, Convert(varchar(10), V.DcrDate, 101) AS DcrDate,
        Convert(money, IsNull((SELECT Sum(l.HospitalAmount) FROM vwVelkInPatientLines l WHERE l.IDNum = V.IDNum), 0)
            + IsNull((SELECT Sum(l.HospitalAmount) FROM vwVelkOutPatientLines l WHERE l.IDNum = V.IDNum), 0)) AS Amount,
        V.AccountNum AS Company, IsNull(B.BusinessClass, '') AS Class
    FROM tbVelkMaster V
    LEFT JOIN Build_File..tbCoCompany C ON C.AccountNum = V.PayingAccount
    LEFT JOIN Build_File..tbCoBusinessClass B ON B.Code = C.BusinessClassID
    LEFT JOIN Patient_Data..tbMaster M ON M.HospNum = V.HospNum
    WHERE V.PayingAccount IN (SELECT AccountNum FROM #ListAccounts)
      AND V.IDNum NOT IN (SELECT IDNum FROM #OwedAdmissions)
      AND (@PatientType = 'A' OR V.PatientType = @PatientType)
      AND V.DcrDate IS NOT NULL
      AND (@ExcludeDate = '1' OR (V.DcrDate >= @dStart AND V.DcrDate < @dEnd))
      AND NOT EXISTS (SELECT 1 FROM tbVelkInvoiceDetail D LEFT JOIN tbVelkInvoiceMaster I ON I.InvoiceNumber = D.InvoiceNumber
                      WHERE D.IDNum = V.IDNum AND D.AccountNum = V.PayingAccount AND IsNull(I.Status, '') <> 'C')
    UNION ALL
    SELECT LTrim(RTrim(IsNull(M.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(M.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(M.MiddleName, ''))),
        V.IDNum, Convert(varchar(10), V.DcrDate, 101), O.HospBill, O.AccountNum, IsNull(B.BusinessClass, '')
    FROM #AccountsOwed O
    JOIN tbVelkMaster V ON V.IDNum = O.IDNum
    LEFT JOIN Build_File..tbCoCompany C ON C.AccountNum = O.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass B ON B.Code = C.BusinessClassID
    LEFT JOIN Patient_Data..tbMaster M ON M.HospNum = V.HospNum
    WHERE O.AccountNum IN (SELECT AccountNum FROM #ListAccounts)
      AND (@PatientType = 'A' OR V.PatientType = @PatientType)
      AND V.DcrDate IS NOT NULL
      AND (@ExcludeDate = '1' OR (V.DcrDate >= @dStart AND V.DcrDate < @dEnd))
      AND NOT EXISTS (SELECT 1 FROM tbVelkInvoiceDetail D LEFT JOIN tbVelkInvoiceMaster I ON I.InvoiceNumber = D.InvoiceNumber
                      WHERE D.IDNum = V.IDNum AND D.AccountNum = O.AccountNum AND IsNull(I.Status, '') <> 'C')
    ) x
    ORDER BY PatientName, IDNum
    DROP TABLE #AccountsOwed
    DROP TABLE #OwedAdmissions
    DROP TABLE #ListAccounts
END
