-- The last hospital, out-patient and temporary admission numbers issued.
CREATE PROCEDURE sp_Velk_Search_Admission_Last_Number
AS
BEGIN
    SET NOCOUNT ON
    SELECT LastHospNum, LastOPDNum, LastTempIDNum FROM Patient_Data..tbAdmLastNumber
END
