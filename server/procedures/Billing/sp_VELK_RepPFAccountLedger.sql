-- A doctor's professional-fee ledger of a period: per admission, each fee charged (debit)
-- and each payment, discount, tax or other credit booked on his fee (credit), as
-- vwVelkLedgerLines tells them, in date order. An empty doctor or account code takes every
-- doctor or account.
CREATE PROCEDURE sp_VELK_RepPFAccountLedger
    @DoctorID varchar(10),
    @StartDate varchar(10),
    @EndDate varchar(10),
    @AccountCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Start datetime
    DECLARE @After datetime
    DECLARE @Doctor varchar(10)
    DECLARE @Account varchar(20)
    SET @Start = Convert(datetime, @StartDate)
    SET @After = DateAdd(day, 1, Convert(datetime, @EndDate))
    SET @Doctor = LTrim(RTrim(IsNull(@DoctorID, '')))
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))

    SELECT x.DoctorID,
           'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) AS DoctorName,
           x.IDNum, LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) AS PatientName,
           x.TransDate, x.Reference, x.Debit, x.Credit
    FROM (SELECT l.DoctorID, l.IDNum, l.HospNum, l.TransDate, IsNull(l.RefNum, '') AS Reference,
                 l.FeeCharge AS Debit, l.FeePayment + l.FeeCredit AS Credit,
                 IsNull(l.AccountNum, pt.AccountNum) AS AccountNum
          FROM vwVelkLedgerLines l
          LEFT JOIN Patient_Data..tbPatient pt ON pt.IDNum = l.IDNum
          WHERE l.Side = 'F' AND l.TransDate >= @Start AND l.TransDate < @After
            AND (@Doctor = '' OR l.DoctorID = @Doctor)) x
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = x.DoctorID
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = x.HospNum
    WHERE @Account = '' OR x.AccountNum = @Account
    ORDER BY x.DoctorID, x.IDNum, x.TransDate, x.Reference
END
