-- The address of the PHIC member of an admission; no row when none was recorded.
CREATE PROCEDURE sp_Billing_GetPHICMemAddress
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT MemAddress FROM tbBillPHICMember WHERE IDNum = @IDNum
END
