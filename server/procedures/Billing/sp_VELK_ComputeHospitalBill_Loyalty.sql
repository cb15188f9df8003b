-- What loyalty points may pay of an admission's or visit's bill: Services, its hospital
-- charges less the credits and payments already posted (professional fees left out), and
-- Discount, the discounts granted on the bill. No row for a number that is neither an
-- admission nor a visit.
CREATE PROCEDURE sp_VELK_ComputeHospitalBill_Loyalty
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM Patient_Data..tbPatient WHERE IDNum = @IDNum)
       OR EXISTS (SELECT 1 FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum)
        SELECT dbo.fn_VELK_HospitalBill(@IDNum) AS Services,
            IsNull((SELECT Sum(Discount) FROM tbBillDiscountDetails WHERE IDNum = @IDNum), 0) AS Discount
END
