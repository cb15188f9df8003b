-- The account of an admission's or visit's bill as its paying account reads (its receivable
-- row's, else the admission's or visit's own; the patient's hospital number where it names
-- none: fn_VELK_BillAccount), and the patient's hospital number. Both NULL when the bill is
-- unknown.
CREATE PROCEDURE sp_VELK_GetBillAccount
    @IDNum varchar(10),
    @AccountNum varchar(20) OUTPUT,
    @HospNum varchar(20) OUTPUT
AS
BEGIN
    SET NOCOUNT ON
    SET @AccountNum = dbo.fn_VELK_BillAccount(@IDNum)
    SET @HospNum = NULL
    SELECT @HospNum = LTrim(RTrim(IsNull(HospNum, ''))) FROM tbVelkMaster WHERE IDNum = @IDNum
    IF @HospNum IS NULL
        SELECT @HospNum = LTrim(RTrim(IsNull(HospNum, ''))) FROM Patient_Data..tbPatient WHERE IDNum = @IDNum
    IF @HospNum IS NULL
        SELECT @HospNum = LTrim(RTrim(IsNull(HospNum, ''))) FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum
END
