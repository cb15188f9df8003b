-- A doctor's fee as the refusals name it: "the fee of DR. <last>, <first> (<code>)", "the fee of
-- <code>" for a code on file nowhere, "the professional fee charged without a doctor" for none.
CREATE FUNCTION fn_VELK_FeeName (@DoctorID varchar(20))
RETURNS varchar(200)
AS
BEGIN
    RETURN CASE WHEN LTrim(RTrim(IsNull(@DoctorID, ''))) = '' THEN 'the professional fee charged without a doctor'
                ELSE IsNull((SELECT 'the fee of DR. ' + LTrim(RTrim(IsNull(LastName, ''))) + ', ' + LTrim(RTrim(IsNull(FirstName, '')))
                                    + ' (' + @DoctorID + ')'
                             FROM Build_File..tbCoDoctor WHERE DoctorID = @DoctorID),
                            'the fee of ' + @DoctorID) END
END
