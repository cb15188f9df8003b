-- The primary account of a bill: its partition's, else the bill's own account
-- (fn_VELK_BillAccount). NULL when the bill is on file nowhere.
CREATE FUNCTION fn_VELK_BillPrimaryAccount (@IDNum varchar(10))
RETURNS varchar(20)
AS
BEGIN
    RETURN IsNull((SELECT NullIf(LTrim(RTrim(IsNull(PrimaryAccount, ''))), '') FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum),
                  dbo.fn_VELK_BillAccount(@IDNum))
END
