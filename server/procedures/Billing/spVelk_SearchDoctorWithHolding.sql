-- A doctor's withholding rate as a fraction of the amount; no row for a doctor without one.
CREATE PROCEDURE spVelk_SearchDoctorWithHolding
    @DoctorID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT DoctorID, WithHoldTax FROM tbBillDoctorWithHolding WHERE DoctorID = @DoctorID
END
