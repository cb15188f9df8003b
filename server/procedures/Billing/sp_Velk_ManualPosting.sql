-- Makes an admission or out-patient visit a receivable of this system: writes (or
-- rewrites) its row in tbVelkMaster. An admission or visit that the hospital's other
-- programs do not know yet (a new registration) also gets its Patient_Data row.
--
-- Two callers: the registration of a new confinement sends fifteen arguments, the
-- fifteenth being the patient type ("I" or "O"); the manual posting sends eighteen, the
-- fifteenth to eighteenth being the credit limit, card, check and LOA amounts. Empty
-- dates are stored as null.
CREATE PROCEDURE sp_Velk_ManualPosting
    @HospNum varchar(8),
    @IDNum varchar(10),
    @DcrDate varchar(30),
    @BillingDate varchar(30),
    @AccountNum varchar(20),
    @DueDate varchar(30),
    @GuarantorName varchar(50),
    @GuarantorAddress varchar(100),
    @GuarantorEmployer varchar(50),
    @GuarantorTelNum varchar(30),
    @EmployerAddress varchar(100),
    @UserID varchar(20),
    @AdmDate varchar(30),
    @Age varchar(10),
    @TypeOrCreditLimit varchar(30),
    @Card varchar(30) = NULL,
    @Check varchar(30) = NULL,
    @LOA varchar(30) = NULL
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @PatientType varchar(1)
    DECLARE @CreditLimit money
    DECLARE @nCard money
    DECLARE @nCheck money
    DECLARE @nLOA money
    DECLARE @dDcr datetime
    DECLARE @dBilling datetime
    DECLARE @dDue datetime
    DECLARE @dAdm datetime
    DECLARE @nAge int
    DECLARE @Refused int
    DECLARE @Old varchar(20)

    SET @TypeOrCreditLimit = LTrim(RTrim(IsNull(@TypeOrCreditLimit, '')))
    IF @TypeOrCreditLimit = 'I' OR @TypeOrCreditLimit = 'O'
    BEGIN
        SET @PatientType = Upper(@TypeOrCreditLimit)
        SET @CreditLimit = 0
    END
    ELSE
    BEGIN
        IF IsNumeric(@IDNum) = 1 SET @PatientType = 'I' ELSE SET @PatientType = 'O'
        SET @CreditLimit = 0
        IF IsNumeric(@TypeOrCreditLimit) = 1 SET @CreditLimit = @TypeOrCreditLimit
    END
    SET @nCard = 0
    SET @nCheck = 0
    SET @nLOA = 0
    IF IsNumeric(@Card) = 1 SET @nCard = @Card
    IF IsNumeric(@Check) = 1 SET @nCheck = @Check
    IF IsNumeric(@LOA) = 1 SET @nLOA = @LOA
    SET @dDcr = NullIf(LTrim(RTrim(IsNull(@DcrDate, ''))), '')
    SET @dBilling = NullIf(LTrim(RTrim(IsNull(@BillingDate, ''))), '')
    SET @dDue = NullIf(LTrim(RTrim(IsNull(@DueDate, ''))), '')
    SET @dAdm = NullIf(LTrim(RTrim(IsNull(@AdmDate, ''))), '')
    IF IsNumeric(@Age) = 1 SET @nAge = Convert(int, Convert(float, @Age))

    -- The account the bill had: a change of it is written to the history of account changes,
    -- as the update of the account number writes it.
    SELECT @Old = AccountNum FROM Patient_Data..tbPatient WHERE IDNum = @IDNum
    IF @Old IS NULL
        SELECT @Old = AccountNum FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum
    IF @Old IS NULL
        SELECT @Old = AccountNum FROM tbVelkMaster WHERE IDNum = @IDNum

    BEGIN TRAN
    -- The partition follows the bill's account (its primary is always the bill's account); a
    -- change that would take an account's own money from it is refused before anything is
    -- written, and the transaction, which then holds nothing, is closed as it was opened.
    EXEC @Refused = sp_VELK_ChangeBillAccount @IDNum, @AccountNum, @UserID
    IF @Refused <> 0
    BEGIN
        -- Nothing of the procedure is kept, its moved change number included: alone, its
        -- transaction is rolled back; inside a caller's (a window's save) it closes its own
        -- level, and the caller, told of the refusal, rolls the save back. A refusal after its
        -- writes has rolled the whole transaction back already.
        IF @@TRANCOUNT = 1 ROLLBACK TRAN
        ELSE IF @@TRANCOUNT > 1 COMMIT TRAN
        RETURN 1
    END
    IF EXISTS (SELECT 1 FROM tbVelkMaster WHERE IDNum = @IDNum)
        UPDATE tbVelkMaster SET HospNum = @HospNum, PatientType = @PatientType, AccountNum = @AccountNum,
            AdmDate = @dAdm, DcrDate = @dDcr, BillingDate = @dBilling, DueDate = @dDue,
            GuarantorName = @GuarantorName, GuarantorAddress = @GuarantorAddress,
            GuarantorEmployer = @GuarantorEmployer, GuarantorTelNum = @GuarantorTelNum,
            EmployerAddress = @EmployerAddress, Age = @Age, CreditLimit = @CreditLimit,
            Card = @nCard, [Check] = @nCheck, LOA = @nLOA, UserID = @UserID, LastUpdateAR = GetDate()
        WHERE IDNum = @IDNum
    ELSE
        INSERT INTO tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, BillingDate, DueDate,
            GuarantorName, GuarantorAddress, GuarantorEmployer, GuarantorTelNum, EmployerAddress, Age,
            CreditLimit, Card, [Check], LOA, isMultiple, AccountStatus, UserID, ARDate, LastUpdateAR)
        VALUES (@IDNum, @HospNum, @PatientType, @AccountNum, @dAdm, @dDcr, @dBilling, @dDue,
            @GuarantorName, @GuarantorAddress, @GuarantorEmployer, @GuarantorTelNum, @EmployerAddress, @Age,
            @CreditLimit, @nCard, @nCheck, @nLOA, 0, '0', @UserID, GetDate(), GetDate())

    IF @PatientType = 'I'
    BEGIN
        IF NOT EXISTS (SELECT 1 FROM Patient_Data..tbPatient WHERE IDNum = @IDNum)
        BEGIN
            INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, Age,
                Guarantor, GuarantorAddress, GuarantorTelNum, GuarantorEmployer, CreditLine, isMultiple, ARDate, LastUpdatedAR)
            VALUES (@IDNum, @HospNum, @dAdm, @dDcr, @dBilling, @AccountNum, @nAge,
                @GuarantorName, @GuarantorAddress, @GuarantorTelNum, @GuarantorEmployer, @CreditLimit, 0, GetDate(), GetDate())
            INSERT INTO Patient_Data..tbPatient2 (IDNum, CreditLine) VALUES (@IDNum, @CreditLimit)
        END
        ELSE
            UPDATE Patient_Data..tbPatient SET AccountNum = @AccountNum, ARDate = IsNull(ARDate, GetDate()), LastUpdatedAR = GetDate()
            WHERE IDNum = @IDNum
    END
    ELSE
    BEGIN
        IF NOT EXISTS (SELECT 1 FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum)
            INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, Age,
                isMultiple, ARDate, LastUpdatedAR)
            VALUES (@IDNum, @HospNum, @dAdm, @dDcr, @dBilling, @AccountNum, @nAge, 0, GetDate(), GetDate())
        ELSE
            UPDATE Patient_Data..tbOutPatient SET AccountNum = @AccountNum, ARDate = IsNull(ARDate, GetDate()), LastUpdatedAR = GetDate()
            WHERE IDNum = @IDNum
    END
    -- A patient first written by this registration (the master-file procedure is told no
    -- user) is marked as made by the clerk who registered him.
    UPDATE Patient_Data..tbMaster SET UserID = @UserID WHERE HospNum = @HospNum AND UserID IS NULL
    IF @Old IS NOT NULL AND LTrim(RTrim(@Old)) <> LTrim(RTrim(IsNull(@AccountNum, '')))
        INSERT INTO tbVelkAccountNumHistory (IDNum, OldAccountNum, NewAccountNum, UserID, ChangeDate)
        VALUES (@IDNum, @Old, @AccountNum, @UserID, GetDate())
    COMMIT TRAN
END
