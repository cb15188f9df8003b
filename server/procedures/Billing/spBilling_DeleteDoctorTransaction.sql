-- Removes a doctor's professional-fee lines ("MD") from an admission (patient type "I")
-- or an out-patient visit (any other type).
CREATE PROCEDURE spBilling_DeleteDoctorTransaction
    @IDNum varchar(10),
    @DoctorID varchar(20),
    @PatientType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF @PatientType = 'I'
        DELETE FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = 'MD' AND ItemID = @DoctorID
    ELSE
        DELETE FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID = 'MD' AND ItemID = @DoctorID
END
