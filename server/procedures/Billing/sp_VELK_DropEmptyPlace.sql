-- Takes the account out of place @Place (1 to 5) of an admission's or visit's stored partition
-- when that place holds no share, and the partition itself when no further account is left. The
-- caller has made sure the account has no fee moved to it and no money of its own on the bill.
-- For the writers that move an account's charges or the bill's account away from it.
CREATE PROCEDURE sp_VELK_DropEmptyPlace
    @IDNum varchar(10),
    @Place int
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkMultipleCompanyMaster SET
        Account1 = CASE WHEN @Place = 1 AND IsNull(Account1Amount, 0) = 0 AND IsNull(HospBill1, 0) = 0
                             AND IsNull(ProfFee1, 0) = 0 THEN '' ELSE Account1 END,
        Account2 = CASE WHEN @Place = 2 AND IsNull(Account2Amount, 0) = 0 AND IsNull(HospBill2, 0) = 0
                             AND IsNull(ProfFee2, 0) = 0 THEN '' ELSE Account2 END,
        Account3 = CASE WHEN @Place = 3 AND IsNull(Account3Amount, 0) = 0 AND IsNull(HospBill3, 0) = 0
                             AND IsNull(ProfFee3, 0) = 0 THEN '' ELSE Account3 END,
        Account4 = CASE WHEN @Place = 4 AND IsNull(Account4Amount, 0) = 0 AND IsNull(HospBill4, 0) = 0
                             AND IsNull(ProfFee4, 0) = 0 THEN '' ELSE Account4 END,
        Account5 = CASE WHEN @Place = 5 AND IsNull(Account5Amount, 0) = 0 AND IsNull(HospBill5, 0) = 0
                             AND IsNull(ProfFee5, 0) = 0 THEN '' ELSE Account5 END
    WHERE IDNum = @IDNum
    DELETE FROM tbVelkMultipleCompanyMaster
    WHERE IDNum = @IDNum AND IsNull(Account1, '') = '' AND IsNull(Account2, '') = '' AND IsNull(Account3, '') = ''
      AND IsNull(Account4, '') = '' AND IsNull(Account5, '') = ''
END
