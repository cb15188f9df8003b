-- Whether an admission is flagged as a senior citizen's (Patient_Data..tbPatient2's
-- SeniorCitizen); null when the admission has no such row or the flag was never set.
CREATE FUNCTION fn_CheckIfSeniorCitizen (@IDNum varchar(10))
RETURNS bit
AS
BEGIN
    DECLARE @Flag bit
    SELECT @Flag = SeniorCitizen FROM Patient_Data..tbPatient2 WHERE IDNum = @IDNum
    RETURN @Flag
END
