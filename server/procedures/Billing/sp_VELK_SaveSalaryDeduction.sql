-- Posts one salary-deduction line (or its reversal, a negative amount) on the receivable
-- of an admission (patient type "I") or an out-patient visit ("O"), dated with the
-- transaction date given, charged from the room given and kept under the AR code given.
-- An empty quantity counts one, an empty amount zero. The line keeps its revenue code's
-- ledger group.
CREATE PROCEDURE sp_VELK_SaveSalaryDeduction
    @TransDate varchar(30),
    @PatientType varchar(1),
    @IDNum varchar(10),
    @HospNum varchar(8),
    @RefNum varchar(20),
    @RevenueID varchar(5),
    @ItemID varchar(20),
    @Quantity varchar(20),
    @Amount varchar(30),
    @UserID varchar(20),
    @RoomID varchar(10),
    @DrCr varchar(1),
    @ARCode varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @nQuantity float
    DECLARE @nAmount money
    DECLARE @dTrans datetime
    DECLARE @Lgrp varchar(1)
    SET @nQuantity = 1
    SET @nAmount = 0
    IF IsNumeric(@Quantity) = 1 SET @nQuantity = @Quantity
    IF IsNumeric(@Amount) = 1 SET @nAmount = @Amount
    SET @dTrans = IsNull(NullIf(LTrim(RTrim(IsNull(@TransDate, ''))), ''), GetDate())
    SELECT @Lgrp = LGRP FROM Build_File..tbCoRevenueCode WHERE RevenueID = @RevenueID
    -- A line of no mark would count for nothing: the code's own mark stands in for an empty one.
    SET @DrCr = dbo.fn_VELK_LineMark(@RevenueID, @DrCr)
    IF IsNull(@PatientType, '') = ''
    BEGIN
        IF IsNumeric(@IDNum) = 1 SET @PatientType = 'I' ELSE SET @PatientType = 'O'
    END
    IF @PatientType = 'I'
        INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate,
            RoomID, DrCr, PostingCode, Lgrp)
        VALUES (@IDNum, NullIf(@HospNum, ''), NullIf(@RefNum, ''), @RevenueID, NullIf(@ItemID, ''), @nQuantity, @nAmount,
            @UserID, @dTrans, NullIf(@RoomID, ''), @DrCr, NullIf(@ARCode, ''), @Lgrp)
    ELSE
        INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate,
            RoomID, DrCr, PostingCode, Lgrp)
        VALUES (@IDNum, NullIf(@HospNum, ''), NullIf(@RefNum, ''), @RevenueID, NullIf(@ItemID, ''), @nQuantity, @nAmount,
            @UserID, @dTrans, NullIf(@RoomID, ''), @DrCr, NullIf(@ARCode, ''), @Lgrp)
END
