-- The patients whose promissory notes a co-maker signed, as maker or co-maker: admission
-- or visit number, name, address, telephone, admission and discharge dates.
CREATE PROCEDURE sp_Velk_Load_PxProm
    @CoMakerCode varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT p.IDNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        LTrim(RTrim(IsNull(m.HouseStreet, '') + ' ' + IsNull(m.Barangay, ''))) AS Address,
        m.TelNum AS ContactNumber,
        IsNull(a.AdmDate, o.AdmDate) AS AdmDate,
        IsNull(a.DcrDate, o.DcrDate) AS DcrDate
    FROM tbVelkPromisory p
    LEFT JOIN Patient_Data..tbPatient a ON a.IDNum = p.IDNum
    LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = p.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = IsNull(p.HospNum, IsNull(a.HospNum, o.HospNum))
    WHERE @CoMakerCode <> '' AND @CoMakerCode IN (p.MakerCode, p.CoMakerCode, p.CoMaker3, p.CoMaker4, p.CoMaker5)
    ORDER BY p.IDNum
END
