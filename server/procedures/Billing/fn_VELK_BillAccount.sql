-- The account of an admission's or visit's bill as its paying account reads: its receivable
-- row's, else the admission's or visit's own, the patient's hospital number where the row
-- names none. NULL when the bill is on file nowhere.
-- One RETURN, so that a statement reads it as part of its own query.
CREATE FUNCTION fn_VELK_BillAccount (@IDNum varchar(10))
RETURNS varchar(20)
AS
BEGIN
    RETURN Coalesce(
        (SELECT IsNull(NullIf(LTrim(RTrim(IsNull(AccountNum, ''))), ''), LTrim(RTrim(IsNull(HospNum, ''))))
         FROM tbVelkMaster WHERE IDNum = @IDNum),
        (SELECT IsNull(NullIf(LTrim(RTrim(IsNull(AccountNum, ''))), ''), LTrim(RTrim(IsNull(HospNum, ''))))
         FROM Patient_Data..tbPatient WHERE IDNum = @IDNum),
        (SELECT IsNull(NullIf(LTrim(RTrim(IsNull(AccountNum, ''))), ''), LTrim(RTrim(IsNull(HospNum, ''))))
         FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum))
END
