-- The bill's change number as it stands (tbVelkBillVersion; 0 for a bill never changed since).
CREATE FUNCTION fn_VELK_BillVersion (@IDNum varchar(10))
RETURNS bigint
AS
BEGIN
    RETURN IsNull((SELECT Version FROM tbVelkBillVersion WHERE IDNum = @IDNum), 0)
END
