-- When an admission's receivable was last brought up to date: flag 3 clears it, 2 an out-patient visit, 1 an in-patient admission.
CREATE PROCEDURE sp_Velk_Update_LastUpdatedAR
    @IDNum varchar(10),
    @Flag varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF @Flag = '3'
    BEGIN
        UPDATE Patient_Data..tbPatient SET LastUpdatedAR = NULL WHERE IDNum = @IDNum
        UPDATE Patient_Data..tbOutPatient SET LastUpdatedAR = NULL WHERE IDNum = @IDNum
    END
    ELSE IF @Flag = '2'
        UPDATE Patient_Data..tbOutPatient SET LastUpdatedAR = GETDATE() WHERE IDNum = @IDNum
    ELSE
        UPDATE Patient_Data..tbPatient SET LastUpdatedAR = GETDATE() WHERE IDNum = @IDNum
END
