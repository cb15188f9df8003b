-- Records the last hospital and out-patient numbers issued: update type "H" the hospital
-- number only, "O" the out-patient number only, any other both.
CREATE PROCEDURE sp_Velk_Update_Admission_Last_Number
    @HospNum int,
    @OPDNum int,
    @UpdateType varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF NOT EXISTS (SELECT 1 FROM Patient_Data..tbAdmLastNumber)
        INSERT INTO Patient_Data..tbAdmLastNumber (LastHospNum, LastOPDNum, LastTempIDNum) VALUES (0, 0, 0)
    UPDATE Patient_Data..tbAdmLastNumber SET
        LastHospNum = CASE WHEN @UpdateType = 'O' THEN LastHospNum ELSE @HospNum END,
        LastOPDNum = CASE WHEN @UpdateType = 'H' THEN LastOPDNum ELSE @OPDNum END
END
