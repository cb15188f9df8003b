-- Stores a first partition of an admission's or visit's bill that is not shared yet: its account
-- @Primary carries every charge, on either side, and @Account1 (blank for none) takes the first
-- further place with no share. For the writers that bring a second account onto a bill.
CREATE PROCEDURE sp_VELK_ShareBill
    @IDNum varchar(10),
    @Primary varchar(20),
    @Account1 varchar(20),
    @UserID varchar(20) = NULL
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Hosp money
    DECLARE @Fee money
    SELECT @Hosp = IsNull(Sum(HospitalAmount), 0), @Fee = IsNull(Sum(FeeAmount), 0)
    FROM vwVelkLedgerLines WHERE IDNum = @IDNum AND OfAccount = 0
    INSERT INTO tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, Account2, Account3, Account4, Account5,
        PrimaryAccountAmount, Account1Amount, Account2Amount, Account3Amount, Account4Amount, Account5Amount, UserID,
        HospBillPrimary, HospBill1, HospBill2, HospBill3, HospBill4, HospBill5,
        ProfFeePrimary, ProfFee1, ProfFee2, ProfFee3, ProfFee4, ProfFee5)
    VALUES (@IDNum, @Primary, @Account1, '', '', '', '', @Hosp + @Fee, 0, 0, 0, 0, 0, @UserID,
        @Hosp, 0, 0, 0, 0, 0, @Fee, 0, 0, 0, 0, 0)
END
