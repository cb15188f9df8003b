-- Writes one receivable charge line of an admission (patient type "I") or out-patient
-- visit ("O"; without a type, a numeric admission number is an in-patient's): patient type,
-- admission, hospital number, reference, revenue code, user, item, quantity, amount, debit
-- or credit side and the date of the charge (empty: now).
CREATE PROCEDURE sp_VELK_SaveARCharges
    @PatientType varchar(1),
    @IDNum varchar(10),
    @HospNum varchar(8),
    @RefNum varchar(20),
    @RevenueID varchar(5),
    @UserID varchar(20),
    @ItemID varchar(20),
    @Quantity varchar(20),
    @Amount varchar(30),
    @DrCr varchar(1),
    @TransDate varchar(30)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @nQuantity float
    DECLARE @nAmount money
    DECLARE @dTrans datetime
    SET @nQuantity = 1
    SET @nAmount = 0
    IF IsNumeric(@Quantity) = 1 SET @nQuantity = @Quantity
    IF IsNumeric(@Amount) = 1 SET @nAmount = @Amount
    SET @dTrans = IsNull(NullIf(LTrim(RTrim(IsNull(@TransDate, ''))), ''), GetDate())
    -- A line of no mark would count for nothing: the code's own mark stands in for an empty one.
    SET @DrCr = dbo.fn_VELK_LineMark(@RevenueID, @DrCr)
    IF IsNull(@PatientType, '') = ''
    BEGIN
        IF IsNumeric(@IDNum) = 1 SET @PatientType = 'I' ELSE SET @PatientType = 'O'
    END
    IF @PatientType = 'I'
        INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr)
        VALUES (@IDNum, NullIf(@HospNum, ''), NullIf(@RefNum, ''), @RevenueID, NullIf(@ItemID, ''), @nQuantity, @nAmount,
            @UserID, @dTrans, NullIf(@DrCr, ''))
    ELSE
        INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr)
        VALUES (@IDNum, NullIf(@HospNum, ''), NullIf(@RefNum, ''), @RevenueID, NullIf(@ItemID, ''), @nQuantity, @nAmount,
            @UserID, @dTrans, NullIf(@DrCr, ''))
END
