-- The Medicare type of an admission's PHIC claim; no row when none was recorded.
CREATE PROCEDURE Billing_GetMedicareType
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT MedicareType FROM tbBillPHICMember WHERE IDNum = @IDNum AND IsNull(MedicareType, '') <> ''
END
