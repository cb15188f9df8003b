-- Writes one charge, credit or payment line of an admission (patient type "I") or an
-- out-patient visit ("O"; without a type, a numeric admission number is an in-patient's).
-- The callers send twelve to nineteen arguments; those not sent are null. An empty
-- quantity counts one, an empty amount zero. The line keeps its revenue code's ledger group
-- and, from a package deal, the package mark and code (fifteenth and sixteenth arguments).
-- The windows send the room "OPD" when they have none of their own; an admission's line
-- stands in the admission's room. A payment, a refund or a discount naming an account that is
-- not one of the bill's is refused, nothing written (sp_VELK_CheckLineAccount).
CREATE PROCEDURE sp_VELK_SaveCharges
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
    @PostingCode varchar(10) = NULL,
    @Reserved13 varchar(20) = NULL,
    @AccountNum varchar(20) = NULL,
    @PackageMark varchar(20) = NULL,
    @PackageCode varchar(20) = NULL,
    @ARDisbursement varchar(2) = NULL,
    @ARDisbursementDate varchar(30) = NULL,
    @ManualReceiptDate varchar(30) = NULL
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @nQuantity float, @nAmount money, @dDisbursement datetime, @dReceipt datetime, @Lgrp varchar(1)
    -- The line's figures, dates, mark, group, patient type and room in one statement, as every
    -- writer calls this once per line. A line of no mark would count for nothing: the code's
    -- own mark stands in for an empty one. An admission's line stands in the admission's room
    -- when the writer sent none (or "OPD").
    SELECT @nQuantity = CASE WHEN IsNumeric(@Quantity) = 1 THEN Convert(float, @Quantity) ELSE 1 END,
        @nAmount = CASE WHEN IsNumeric(@Amount) = 1 THEN Convert(money, @Amount) ELSE 0 END,
        @dDisbursement = NullIf(LTrim(RTrim(IsNull(@ARDisbursementDate, ''))), ''),
        @dReceipt = NullIf(LTrim(RTrim(IsNull(@ManualReceiptDate, ''))), ''),
        @DrCr = dbo.fn_VELK_LineMark(@RevenueID, @DrCr),
        @Lgrp = (SELECT LGRP FROM Build_File..tbCoRevenueCode WHERE RevenueID = @RevenueID),
        @RoomID = CASE WHEN IsNull(@RoomID, '') IN ('', 'OPD') AND CASE WHEN IsNull(@PatientType, '') = ''
                                                                       THEN CASE WHEN IsNumeric(@IDNum) = 1 THEN 'I' ELSE 'O' END
                                                                       ELSE @PatientType END = 'I'
                       THEN IsNull((SELECT NullIf(LTrim(RTrim(RoomID)), '') FROM Patient_Data..tbPatient WHERE IDNum = @IDNum), @RoomID)
                       ELSE @RoomID END,
        @PatientType = CASE WHEN IsNull(@PatientType, '') = '' THEN CASE WHEN IsNumeric(@IDNum) = 1 THEN 'I' ELSE 'O' END
                            ELSE @PatientType END
    -- Money an account paid is written only in the name of an account of the bill.
    IF dbo.fn_VELK_LineAccountRefused(@IDNum, @AccountNum, @RevenueID, @DrCr, @ItemID, @Lgrp) = 1
    BEGIN
        EXEC sp_VELK_CheckLineAccount @IDNum, @AccountNum, @RevenueID, @DrCr, @ItemID, @Lgrp
        RETURN 1
    END
    IF @PatientType = 'I'
        INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate,
            RoomID, DrCr, PostingCode, AccountNum, ARDisbursement, ARDisbursementDate, ManualReceiptDate, Lgrp, PackageMark, PackageCode)
        VALUES (@IDNum, NullIf(@HospNum, ''), NullIf(@RefNum, ''), @RevenueID, NullIf(@ItemID, ''), @nQuantity, @nAmount,
            @UserID, GetDate(), NullIf(@RoomID, ''), @DrCr, NullIf(@PostingCode, ''), NullIf(@AccountNum, ''),
            NullIf(@ARDisbursement, ''), @dDisbursement, @dReceipt, @Lgrp, NullIf(@PackageMark, ''), NullIf(@PackageCode, ''))
    ELSE
        INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate,
            RoomID, DrCr, PostingCode, AccountNum, ARDisbursement, ARDisbursementDate, ManualReceiptDate, Lgrp, PackageMark, PackageCode)
        VALUES (@IDNum, NullIf(@HospNum, ''), NullIf(@RefNum, ''), @RevenueID, NullIf(@ItemID, ''), @nQuantity, @nAmount,
            @UserID, GetDate(), NullIf(@RoomID, ''), @DrCr, NullIf(@PostingCode, ''), NullIf(@AccountNum, ''),
            NullIf(@ARDisbursement, ''), @dDisbursement, @dReceipt, @Lgrp, NullIf(@PackageMark, ''), NullIf(@PackageCode, ''))
END
