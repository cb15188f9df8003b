-- The in-patient admission an out-patient visit was consolidated into.
CREATE PROCEDURE sp_Billing_Search_Matching_IDNumber_At_TbPatient
    @OPDNumber varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT AdmNum AS IDNum FROM Patient_Data..tbOutPatient WHERE IDNum = @OPDNumber AND IsNull(AdmNum, '') <> ''
END
