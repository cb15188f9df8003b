-- The doctors' professional-fee charges of a period: per doctor and admission or visit with
-- a fee charged in the period, the period's fee lines less the fee's own credits (Charges),
-- what his lines up to the period's end leave owing him (Balance, the lines' FeeAmount) and
-- what was paid, discounted, withheld or credited on them (Paid, the difference).
-- @Detailed 1: one row per doctor and admission; 0: one row per doctor. An empty doctor code
-- takes every doctor.
CREATE PROCEDURE sp_VELK_RepDoctorsCharges
    @DoctorID varchar(10),
    @StartDate varchar(10),
    @EndDate varchar(10),
    @Detailed int
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Start datetime
    DECLARE @After datetime
    DECLARE @Doctor varchar(10)
    SET @Start = Convert(datetime, @StartDate)
    SET @After = DateAdd(day, 1, Convert(datetime, @EndDate))
    SET @Doctor = LTrim(RTrim(IsNull(@DoctorID, '')))

    -- Each doctor's fee on each admission, from the fee side's lines posted by the end (the
    -- doctor's, when one is asked), each line table's own view grouped on its own: grouped
    -- over the union of the two, SQLite would work out every figure of every line of the
    -- hospital first. An admission's lines stand in its own table, in-patients' or
    -- out-patients'.
    SELECT l.DoctorID, l.IDNum, Max(l.HospNum) AS HospNum,
           Min(CASE WHEN l.LineKind IN ('FEE', 'FEECREDIT') AND l.TransDate >= @Start THEN l.TransDate END) AS TransDate,
           Sum(CASE WHEN l.TransDate < @Start THEN 0
                    WHEN l.LineKind = 'FEE' THEN l.Amount WHEN l.LineKind = 'FEECREDIT' THEN -l.Amount ELSE 0 END) AS Charges,
           Sum(l.FeeAmount) AS Balance
    INTO #Fees
    FROM vwVelkInPatientLines l
    WHERE l.Side = 'F' AND l.TransDate < @After AND (@Doctor = '' OR l.DoctorID = @Doctor)
    GROUP BY l.DoctorID, l.IDNum
    HAVING Sum(CASE WHEN l.LineKind IN ('FEE', 'FEECREDIT') AND l.TransDate >= @Start THEN 1 ELSE 0 END) > 0
    INSERT INTO #Fees (DoctorID, IDNum, HospNum, TransDate, Charges, Balance)
    SELECT l.DoctorID, l.IDNum, Max(l.HospNum) AS HospNum,
           Min(CASE WHEN l.LineKind IN ('FEE', 'FEECREDIT') AND l.TransDate >= @Start THEN l.TransDate END) AS TransDate,
           Sum(CASE WHEN l.TransDate < @Start THEN 0
                    WHEN l.LineKind = 'FEE' THEN l.Amount WHEN l.LineKind = 'FEECREDIT' THEN -l.Amount ELSE 0 END) AS Charges,
           Sum(l.FeeAmount) AS Balance
    FROM vwVelkOutPatientLines l
    WHERE l.Side = 'F' AND l.TransDate < @After AND (@Doctor = '' OR l.DoctorID = @Doctor)
    GROUP BY l.DoctorID, l.IDNum
    HAVING Sum(CASE WHEN l.LineKind IN ('FEE', 'FEECREDIT') AND l.TransDate >= @Start THEN 1 ELSE 0 END) > 0

    -- The detailed rows name their doctor in two columns that the doctor's heading joins:
    -- a large month has tens of thousands of rows and only hundreds of doctors.
    IF @Detailed = 1
        SELECT c.DoctorID,
               LTrim(RTrim(IsNull(d.LastName, ''))) AS DoctorLastName, LTrim(RTrim(IsNull(d.FirstName, ''))) AS DoctorFirstName,
               c.TransDate, c.IDNum,
               LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) AS PatientName,
               c.Charges, c.Charges - c.Balance AS Paid, c.Balance
        FROM #Fees c
        LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = c.DoctorID
        LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = c.HospNum
        ORDER BY c.DoctorID, c.TransDate, c.IDNum
    ELSE
        SELECT c.DoctorID,
               'DR. ' + LTrim(RTrim(IsNull(Max(d.LastName), ''))) + ', ' + LTrim(RTrim(IsNull(Max(d.FirstName), ''))) AS DoctorName,
               Count(*) AS Patients, Sum(c.Charges) AS Charges, Sum(c.Charges - c.Balance) AS Paid, Sum(c.Balance) AS Balance
        FROM #Fees c
        LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = c.DoctorID
        GROUP BY c.DoctorID
        ORDER BY c.DoctorID
    DROP TABLE #Fees
END
