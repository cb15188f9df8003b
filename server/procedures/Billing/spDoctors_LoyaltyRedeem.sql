-- Spends a doctor's hospital points on an admission or visit: a negative points row in the
-- doctor's point ledger, with the amount of money it stood for.
CREATE PROCEDURE spDoctors_LoyaltyRedeem
    @DoctorID varchar(10),
    @IDNum varchar(10),
    @PatientType varchar(1),
    @Remarks varchar(100),
    @Reference varchar(50),
    @Points money,
    @Amount money
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO DoctorsLoyaltyTrans (DoctorID, IDNum, PatientType, HospitalPoints, Amount, Remarks, Reference, TransDate)
    VALUES (@DoctorID, @IDNum, @PatientType, -@Points, @Amount, NullIf(@Remarks, ''), NullIf(@Reference, ''), GetDate())
END
