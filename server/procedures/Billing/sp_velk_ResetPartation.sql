-- Undoes the partition of an admission's or visit's bill among several paying accounts, in
-- one transaction: the fee moves go with it, and the whole bill goes back to its primary
-- account, the bill's own (the partition's primary is always the bill's account). A window
-- hands over @Version, the bill's change number as it read it: a reset over another copy's
-- change since is refused, nothing written. A further
-- account with money of its own on the bill stays in the partition with a
-- share of 0.00 (sp_VELK_MultipleCompany keeps it), so that its money stays its own, a credit
-- refundable to it; without such an account no partition is left.
CREATE PROCEDURE sp_velk_ResetPartation
    @IDNum varchar(10),
    @UserID varchar(20),
    @Version bigint = NULL
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @Primary varchar(20)
    DECLARE @HospNum varchar(20)
    DECLARE @Hosp money
    DECLARE @Fee money
    DECLARE @Total money
    DECLARE @Refused int
    BEGIN TRAN
    -- Nothing is reset over another copy's change of the bill made since the window read it
    -- at @Version; the move holds the bill until the reset ends.
    EXEC @Refused = sp_VELK_MoveBillVersion @IDNum, @Version
    IF @Refused <> 0
    BEGIN
        ROLLBACK TRAN
        RETURN 1
    END
    DELETE FROM tbVelkProfFeeTransfer WHERE IDNum = @IDNum
    IF EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum)
    BEGIN
        EXEC sp_VELK_GetBillAccount @IDNum, @Primary OUTPUT, @HospNum OUTPUT
        IF @Primary IS NULL SELECT @Primary = PrimaryAccount FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
        -- The primary's shares: every charge of the bill.
        SELECT @Hosp = IsNull(Sum(HospitalAmount), 0), @Fee = IsNull(Sum(FeeAmount), 0)
        FROM vwVelkLedgerLines WHERE IDNum = @IDNum AND OfAccount = 0
        SET @Total = @Hosp + @Fee
        EXEC @Refused = sp_VELK_MultipleCompany @IDNum, @Primary, '', '', '', '', '', @Total, 0, 0, 0, 0, 0, @UserID,
            @Hosp, 0, 0, 0, 0, 0, @Fee, 0, 0, 0, 0, 0
        IF @Refused <> 0
        BEGIN
            ROLLBACK TRAN
            RETURN 1
        END
        DELETE FROM tbVelkMultipleCompanyMaster
        WHERE IDNum = @IDNum AND IsNull(Account1, '') = '' AND IsNull(Account2, '') = '' AND IsNull(Account3, '') = ''
          AND IsNull(Account4, '') = '' AND IsNull(Account5, '') = ''
    END
    EXEC sp_VELK_MarkShared @IDNum
    -- An account that paid on a doctor's fee the partition gave it keeps that fee: a reset
    -- that would give it back to the primary is refused, and nothing of it is kept.
    EXEC @Refused = sp_VELK_CheckPaidFees @IDNum
    IF @Refused <> 0
    BEGIN
        ROLLBACK TRAN
        RETURN 1
    END
    UPDATE tbVelkMaster SET UserID = @UserID, LastUpdateAR = GetDate() WHERE IDNum = @IDNum
    COMMIT TRAN
END
