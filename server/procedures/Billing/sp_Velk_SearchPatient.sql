-- The receivable admissions (patient type '1') or out-patient visits ('2'; any other type
-- both) whose patient's name ("LAST, FIRST") begins with @Search, or whose hospital or
-- admission number is @Search, with their hospital bill for deduction; only those of the
-- paying account @AccountNum when one is given. For the payroll-deduction patient picker.
CREATE PROCEDURE sp_Velk_SearchPatient
    @Search varchar(100),
    @PatientType varchar(1),
    @AccountNum varchar(20) = NULL
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Pattern varchar(210)
    SET @Search = LTrim(RTrim(IsNull(@Search, '')))
    SET @Pattern = Replace(Replace(Replace(@Search, '\', '\\'), '%', '\%'), '_', '\_') + '%'
    SELECT IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS [Patient Name],
        v.IDNum, dbo.fn_ComputeHospitalBillForDeduction(v.IDNum) AS [Hospital Bill], v.AccountNum,
        Convert(varchar(10), v.AdmDate, 101) AS AdmDate
    FROM tbVelkMaster v
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE ((@PatientType = '1' AND v.PatientType = 'I') OR (@PatientType = '2' AND v.PatientType = 'O')
           OR (@PatientType <> '1' AND @PatientType <> '2'))
      AND (IsNull(@AccountNum, '') = '' OR v.PayingAccount = @AccountNum)
      AND (IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') LIKE @Pattern ESCAPE '\'
           OR v.HospNum = @Search OR v.IDNum = @Search)
    ORDER BY m.LastName, m.FirstName, v.AdmDate, v.IDNum
END
