-- "Y" when the paying account of the admission or out-patient visit is an HMO (class
-- "H" of the accounts file), else "N".
CREATE FUNCTION fn_IsHMO (@IDNum varchar(10))
RETURNS varchar(1)
AS
BEGIN
    DECLARE @Class varchar(1)
    SELECT @Class = c.Class
    FROM tbVelkMaster v
    JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    WHERE v.IDNum = @IDNum
    IF @Class IS NULL
    BEGIN
        SELECT @Class = c.Class
        FROM Patient_Data..tbOutPatient o
        JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
        WHERE o.IDNum = @IDNum
    END
    RETURN CASE WHEN @Class = 'H' THEN 'Y' ELSE 'N' END
END
