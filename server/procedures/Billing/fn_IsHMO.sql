-- "Y" when the out-patient visit is paid by an HMO (its account's company is of class
-- "H"), "N" otherwise.
CREATE FUNCTION fn_IsHMO (@IDNum varchar(10))
RETURNS varchar(1)
AS
BEGIN
    DECLARE @Class varchar(1)
    SELECT @Class = c.Class FROM Patient_Data..tbOutPatient o
        JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    WHERE o.IDNum = @IDNum
    RETURN CASE WHEN IsNull(@Class, '') = 'H' THEN 'Y' ELSE 'N' END
END
