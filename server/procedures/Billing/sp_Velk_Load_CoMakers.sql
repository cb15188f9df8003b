-- Co-makers of the co-maker file whose code is the search text or whose last name begins
-- with it (all of them for an empty text), the one of that code first, then by name.
CREATE PROCEDURE sp_Velk_Load_CoMakers
    @Search varchar(50)
AS
BEGIN
    SET NOCOUNT ON
    SELECT Code, LastName, FirstName, MiddleName, Street AS Barangay, ZipCode, TelNo, Relationship,
        EmployerName AS [Employer Name], EmployerAddress AS [Employer Address], EmployerTelNo AS [Employer Tel. No.],
        Remarks
    FROM tbVelkCoMaker
    WHERE Code = LTrim(RTrim(IsNull(@Search, ''))) OR LastName LIKE LTrim(RTrim(IsNull(@Search, ''))) + '%'
    ORDER BY CASE WHEN Code = LTrim(RTrim(IsNull(@Search, ''))) THEN 0 ELSE 1 END, LastName, FirstName, Code
END
