-- Writes one discount line of an admission (patient type "I") or an out-patient visit
-- ("O"): a doctor's fee discount ("FD", against the doctor), the hospital-bill discount of
-- a discount type (revenue = the type's code, reference = the control number), or the
-- reversal of an earlier one (quantity -1, the amount negated, its reference kept). The
-- amount and quantity come as text; anything not a number counts as zero and one. A discount
-- naming an account that is not one of the bill's is refused (sp_VELK_CheckLineAccount).
CREATE PROCEDURE sp_VELK_SaveCharges_Discount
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
    @PostingCode varchar(10),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @nQuantity float
    DECLARE @nAmount money
    DECLARE @Refused int
    SET @nQuantity = 1
    SET @nAmount = 0
    IF IsNumeric(@Quantity) = 1 SET @nQuantity = @Quantity
    IF IsNumeric(@Amount) = 1 SET @nAmount = @Amount
    -- A line of no mark would count for nothing: the code's own mark stands in for an empty one.
    SET @DrCr = dbo.fn_VELK_LineMark(@RevenueID, @DrCr)
    -- A discount is written only in the name of an account of the bill (or of none).
    EXEC @Refused = sp_VELK_CheckLineAccount @IDNum, @AccountNum, @RevenueID, @DrCr, @ItemID, NULL
    IF @Refused <> 0 RETURN 1
    IF @PatientType = 'I'
        INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr,
            PostingCode, AccountNum)
        VALUES (@IDNum, NullIf(@HospNum, ''), @RefNum, @RevenueID, NullIf(@ItemID, ''), @nQuantity, @nAmount, @UserID, GetDate(),
            NullIf(@RoomID, ''), @DrCr, NullIf(@PostingCode, ''), NullIf(@AccountNum, ''))
    ELSE
        INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr,
            PostingCode, AccountNum)
        VALUES (@IDNum, NullIf(@HospNum, ''), @RefNum, @RevenueID, NullIf(@ItemID, ''), @nQuantity, @nAmount, @UserID, GetDate(),
            NullIf(@RoomID, ''), @DrCr, NullIf(@PostingCode, ''), NullIf(@AccountNum, ''))
END
