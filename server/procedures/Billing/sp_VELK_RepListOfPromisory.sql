-- The promissory notes of a period (by note date), or all of them, with the patient and the
-- discharge date, sorted by patient name ("P") or by discharge date ("D").
CREATE PROCEDURE sp_VELK_RepListOfPromisory
    @FromDate varchar(10),
    @ToDate varchar(10),
    @SortCode varchar(1),
    @AllNotes varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    SELECT p.PnNumber, p.IDNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(a.DcrDate, o.DcrDate) AS DcrDate, p.PromisoryDate, p.DueDate, p.Terms, p.Amount
    FROM tbVelkPromisory p
    LEFT JOIN Patient_Data..tbPatient a ON a.IDNum = p.IDNum
    LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = p.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = IsNull(p.HospNum, IsNull(a.HospNum, o.HospNum))
    WHERE @AllNotes = 'Y'
       OR (p.PromisoryDate >= Convert(datetime, @FromDate) AND p.PromisoryDate < DateAdd(day, 1, Convert(datetime, @ToDate)))
    ORDER BY CASE WHEN @SortCode = 'D' THEN Convert(varchar(8), IsNull(a.DcrDate, o.DcrDate), 112) ELSE '' END,
        IsNull(m.LastName, ''), IsNull(m.FirstName, ''), p.PnNumber
END
