-- The aging of the transmittals (not cancelled) dated in a period: each transmittal's amount
-- less what its account paid (Paid) and was otherwise credited (Credited) on its admissions
-- since (sp_Velk_FillTransmittalCredits: the hospital bill's credits in the account's name
-- from the transmittal on), aged by the days from the transmittal's date to the end of the
-- period. @CutOff 1 counts only the lines dated up to the end of the period; 0 every line to
-- date. @Detailed 1 lists the transmittals with something left, 0 gives one row per account.
CREATE PROCEDURE sp_Velk_RepTransmittalAging
    @StartDate datetime,
    @EndDate datetime,
    @CutOff smallint,
    @Detailed smallint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @After datetime
    SET @After = DateAdd(day, 1, @EndDate)

    -- The period's transmittals, their admissions, then what their accounts paid on them.
    SELECT i.InvoiceNumber, i.InvoiceDate, IsNull(i.AccountNum, '') AS AccountNum, IsNull(c.Company, IsNull(i.AccountNum, '')) AS Company,
           IsNull(i.Amount, 0) AS Amount, DateDiff(day, i.InvoiceDate, @EndDate) AS Days
    INTO #Aged
    FROM tbVelkInvoiceMaster i
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = i.AccountNum
    WHERE IsNull(i.Status, '') <> 'C' AND i.InvoiceDate >= @StartDate AND i.InvoiceDate < @After
    CREATE TABLE #TransmittedLines (InvoiceNumber varchar(20), InvoiceDate datetime, IDNum varchar(10), AccountNum varchar(20))
    INSERT INTO #TransmittedLines (InvoiceNumber, InvoiceDate, IDNum, AccountNum)
    SELECT DISTINCT d.InvoiceNumber, a.InvoiceDate, d.IDNum, a.AccountNum
    FROM #Aged a JOIN tbVelkInvoiceDetail d ON d.InvoiceNumber = a.InvoiceNumber
    CREATE TABLE #TransmittalCredits (InvoiceNumber varchar(20), IDNum varchar(10), Paid money, Credited money)
    DECLARE @Before datetime
    SET @Before = CASE WHEN @CutOff = 1 THEN @After END
    EXEC sp_Velk_FillTransmittalCredits @Before
    SELECT InvoiceNumber, Sum(Paid) AS Paid, Sum(Credited) AS Credited
    INTO #Paid
    FROM #TransmittalCredits
    GROUP BY InvoiceNumber

    SELECT a.InvoiceNumber, a.InvoiceDate, a.AccountNum, a.Company, a.Amount, IsNull(p.Paid, 0) AS Paid,
           IsNull(p.Credited, 0) AS Credited, a.Amount - IsNull(p.Paid, 0) - IsNull(p.Credited, 0) AS Balance, a.Days
    INTO #AgedPaid
    FROM #Aged a LEFT JOIN #Paid p ON p.InvoiceNumber = a.InvoiceNumber

    SELECT InvoiceNumber, InvoiceDate, AccountNum, Company, Amount, Paid, Credited, Balance, Days,
           CASE WHEN Days <= 30 THEN Balance ELSE 0 END AS Age30,
           CASE WHEN Days > 30 AND Days <= 60 THEN Balance ELSE 0 END AS Age60,
           CASE WHEN Days > 60 AND Days <= 90 THEN Balance ELSE 0 END AS Age90,
           CASE WHEN Days > 90 AND Days <= 120 THEN Balance ELSE 0 END AS Age120,
           CASE WHEN Days > 120 THEN Balance ELSE 0 END AS AgeOver120
    INTO #Buckets
    FROM #AgedPaid
    WHERE Balance <> 0

    IF @Detailed = 1
        SELECT * FROM #Buckets ORDER BY Company, InvoiceDate, InvoiceNumber
    ELSE
        SELECT AccountNum, Company, Count(*) AS Transmittals, Sum(Amount) AS Amount, Sum(Paid) AS Paid, Sum(Credited) AS Credited,
               Sum(Balance) AS Balance,
               Sum(Age30) AS Age30, Sum(Age60) AS Age60, Sum(Age90) AS Age90, Sum(Age120) AS Age120, Sum(AgeOver120) AS AgeOver120
        FROM #Buckets
        GROUP BY AccountNum, Company
        ORDER BY Company
    DROP TABLE #Buckets
    DROP TABLE #AgedPaid
    DROP TABLE #Paid
    DROP TABLE #TransmittalCredits
    DROP TABLE #TransmittedLines
    DROP TABLE #Aged
END
