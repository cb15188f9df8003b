-- Writes one line of an allocation of an official receipt. Every line is kept with its
-- twenty values in tbVELKAllocatedCharges; a line of an admission (one that names it) also
-- goes into the admission's ledger (in-patient "I" or out-patient "O") with the receipt as
-- its RefNum, the transaction code as its revenue, the allocation revenue code as its
-- posting code and the company or doctor as its item, so that the bill and the ledger count
-- it. A mirror line ("AI") names no admission and stays out of the ledger. A line of an admission
-- paid or discounted in the name of an account that is not one of its bill's is refused, and
-- nothing of it kept (sp_VELK_CheckLineAccount).
CREATE PROCEDURE sp_VELK_SaveAllocatedCharges
    @PatientType varchar(1),
    @IDNum varchar(10),
    @HospNum varchar(8),
    @TransCode varchar(5),
    @Amount varchar(30),
    @UserID varchar(20),
    @DrCr varchar(1),
    @RevenueCode varchar(10),
    @BillType varchar(1),
    @RemarkCode varchar(20),
    @SecondCode varchar(2),
    @PayeeCode varchar(20),
    @RefNum varchar(20),
    @Balance varchar(30),
    @AccountNum varchar(20),
    @ARDisbursement varchar(2),
    @WithholdingTax float,
    @TaxPercent float,
    @VatDivisor float,
    @PostingDate varchar(30)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @nAmount money
    DECLARE @nBalance money
    DECLARE @dPosting datetime
    DECLARE @Refused int
    SET @nAmount = 0
    SET @nBalance = 0
    IF IsNumeric(@Amount) = 1 SET @nAmount = @Amount
    IF IsNumeric(@Balance) = 1 SET @nBalance = @Balance
    SET @dPosting = NullIf(LTrim(RTrim(IsNull(@PostingDate, ''))), '')
    -- A ledger line of no mark would count for nothing: the code's own mark stands in for an
    -- empty one.
    SET @DrCr = dbo.fn_VELK_LineMark(@TransCode, @DrCr)
    IF IsNull(@PatientType, '') = ''
    BEGIN
        IF IsNumeric(@IDNum) = 1 SET @PatientType = 'I' ELSE SET @PatientType = 'O'
    END
    -- A line of an admission is written only in the name of an account of its bill; refused, the
    -- allocation keeps nothing of it either.
    IF IsNull(@IDNum, '') <> ''
    BEGIN
        EXEC @Refused = sp_VELK_CheckLineAccount @IDNum, @AccountNum, @TransCode, @DrCr, @PayeeCode, NULL
        IF @Refused <> 0 RETURN 1
    END
    INSERT INTO tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, UserID, DrCr, RevenueCode, BillType,
        RemarkCode, SecondCode, PayeeCode, RefNum, Balance, AccountNum, ARDisbursement, WithholdingTax, TaxPercent,
        VatDivisor, PostingDate, TransDate)
    VALUES (@PatientType, NullIf(@IDNum, ''), NullIf(@HospNum, ''), @TransCode, @nAmount, @UserID, @DrCr,
        NullIf(@RevenueCode, ''), @BillType, NullIf(@RemarkCode, ''), @SecondCode, NullIf(@PayeeCode, ''), @RefNum,
        @nBalance, NullIf(@AccountNum, ''), NullIf(@ARDisbursement, ''), IsNull(@WithholdingTax, 0),
        IsNull(@TaxPercent, 0), IsNull(@VatDivisor, 0), @dPosting, GetDate())
    IF IsNull(@IDNum, '') <> ''
    BEGIN
        IF @PatientType = 'I'
            INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate,
                DrCr, PostingCode, AccountNum, ARDisbursement, ARDisbursementDate)
            VALUES (@IDNum, NullIf(@HospNum, ''), @RefNum, @TransCode, NullIf(@PayeeCode, ''), 1, @nAmount, @UserID,
                GetDate(), @DrCr, NullIf(@RevenueCode, ''), NullIf(@AccountNum, ''), NullIf(@ARDisbursement, ''), @dPosting)
        ELSE
            INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate,
                DrCr, PostingCode, AccountNum, ARDisbursement, ARDisbursementDate)
            VALUES (@IDNum, NullIf(@HospNum, ''), @RefNum, @TransCode, NullIf(@PayeeCode, ''), 1, @nAmount, @UserID,
                GetDate(), @DrCr, NullIf(@RevenueCode, ''), NullIf(@AccountNum, ''), NullIf(@ARDisbursement, ''), @dPosting)
    END
END
