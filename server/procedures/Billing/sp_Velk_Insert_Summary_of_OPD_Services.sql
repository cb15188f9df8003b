-- Adds one patient to a user's summary of out-patient services.
CREATE PROCEDURE sp_Velk_Insert_Summary_of_OPD_Services
    @PatientName varchar(100),
    @HospNum varchar(8),
    @AccountNum varchar(20),
    @Room money,
    @Nursery money,
    @Operating money,
    @Delivery money,
    @Recovery money,
    @Xray money,
    @Central money,
    @Laboratory money,
    @Pharmacy money,
    @Rehab money,
    @Ultra money,
    @Others money,
    @Medicare money,
    @Discount money,
    @Payment money,
    @ProfFee money,
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkSummaryOfOPDServices (PatientName, HospNum, AccountNum, Room, Nursery, Operating, Delivery, Recovery, Xray, Central, Laboratory, Pharmacy, Rehab, Ultra, Others, Medicare, Discount, Payment, ProfFee, UserID)
    VALUES (@PatientName, @HospNum, @AccountNum, @Room, @Nursery, @Operating, @Delivery, @Recovery, @Xray, @Central, @Laboratory, @Pharmacy, @Rehab, @Ultra, @Others, @Medicare, @Discount, @Payment, @ProfFee, @UserID)
END
