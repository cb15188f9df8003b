-- Adds @Add (less than zero: takes it off) to the hospital-bill share that place @Place (1 to 5)
-- of an admission's or visit's stored partition gives its account, as a part of the bill's
-- charges; a share stored whole, without its parts, is changed whole. No share goes below zero:
-- a share smaller than what would be taken off it is left as it is and the return value is 1,
-- for the caller to refuse its move (cut at zero, the difference would pass to the primary
-- account, and moving the charges back would not give the first partition again).
-- For the writers that move charges from one account of a bill to another.
CREATE PROCEDURE sp_VELK_AddPlaceShare
    @IDNum varchar(10),
    @Place int,
    @Add money
AS
BEGIN
    SET NOCOUNT ON
    IF @Place < 1 OR @Place > 5 OR @Add = 0 RETURN 0
    IF @Add < 0 AND EXISTS (
        SELECT 1 FROM tbVelkMultipleCompanyMaster
        WHERE IDNum = @IDNum
          AND CASE @Place WHEN 1 THEN CASE WHEN HospBill1 IS NULL AND ProfFee1 IS NULL THEN IsNull(Account1Amount, 0) ELSE IsNull(HospBill1, 0) END
                          WHEN 2 THEN CASE WHEN HospBill2 IS NULL AND ProfFee2 IS NULL THEN IsNull(Account2Amount, 0) ELSE IsNull(HospBill2, 0) END
                          WHEN 3 THEN CASE WHEN HospBill3 IS NULL AND ProfFee3 IS NULL THEN IsNull(Account3Amount, 0) ELSE IsNull(HospBill3, 0) END
                          WHEN 4 THEN CASE WHEN HospBill4 IS NULL AND ProfFee4 IS NULL THEN IsNull(Account4Amount, 0) ELSE IsNull(HospBill4, 0) END
                          ELSE CASE WHEN HospBill5 IS NULL AND ProfFee5 IS NULL THEN IsNull(Account5Amount, 0) ELSE IsNull(HospBill5, 0) END
              END + @Add < 0)
        RETURN 1
    UPDATE tbVelkMultipleCompanyMaster SET
            Account1Amount = CASE WHEN @Place <> 1 THEN Account1Amount
                                    WHEN HospBill1 IS NULL AND ProfFee1 IS NULL THEN
                                        CASE WHEN IsNull(Account1Amount, 0) + @Add > 0 THEN IsNull(Account1Amount, 0) + @Add ELSE 0 END
                                    ELSE CASE WHEN IsNull(HospBill1, 0) + @Add > 0 THEN IsNull(HospBill1, 0) + @Add ELSE 0 END
                                         + IsNull(ProfFee1, 0) END,
            HospBill1 = CASE WHEN @Place <> 1 OR (HospBill1 IS NULL AND ProfFee1 IS NULL) THEN HospBill1
                              WHEN IsNull(HospBill1, 0) + @Add > 0 THEN IsNull(HospBill1, 0) + @Add ELSE 0 END,
            Account2Amount = CASE WHEN @Place <> 2 THEN Account2Amount
                                    WHEN HospBill2 IS NULL AND ProfFee2 IS NULL THEN
                                        CASE WHEN IsNull(Account2Amount, 0) + @Add > 0 THEN IsNull(Account2Amount, 0) + @Add ELSE 0 END
                                    ELSE CASE WHEN IsNull(HospBill2, 0) + @Add > 0 THEN IsNull(HospBill2, 0) + @Add ELSE 0 END
                                         + IsNull(ProfFee2, 0) END,
            HospBill2 = CASE WHEN @Place <> 2 OR (HospBill2 IS NULL AND ProfFee2 IS NULL) THEN HospBill2
                              WHEN IsNull(HospBill2, 0) + @Add > 0 THEN IsNull(HospBill2, 0) + @Add ELSE 0 END,
            Account3Amount = CASE WHEN @Place <> 3 THEN Account3Amount
                                    WHEN HospBill3 IS NULL AND ProfFee3 IS NULL THEN
                                        CASE WHEN IsNull(Account3Amount, 0) + @Add > 0 THEN IsNull(Account3Amount, 0) + @Add ELSE 0 END
                                    ELSE CASE WHEN IsNull(HospBill3, 0) + @Add > 0 THEN IsNull(HospBill3, 0) + @Add ELSE 0 END
                                         + IsNull(ProfFee3, 0) END,
            HospBill3 = CASE WHEN @Place <> 3 OR (HospBill3 IS NULL AND ProfFee3 IS NULL) THEN HospBill3
                              WHEN IsNull(HospBill3, 0) + @Add > 0 THEN IsNull(HospBill3, 0) + @Add ELSE 0 END,
            Account4Amount = CASE WHEN @Place <> 4 THEN Account4Amount
                                    WHEN HospBill4 IS NULL AND ProfFee4 IS NULL THEN
                                        CASE WHEN IsNull(Account4Amount, 0) + @Add > 0 THEN IsNull(Account4Amount, 0) + @Add ELSE 0 END
                                    ELSE CASE WHEN IsNull(HospBill4, 0) + @Add > 0 THEN IsNull(HospBill4, 0) + @Add ELSE 0 END
                                         + IsNull(ProfFee4, 0) END,
            HospBill4 = CASE WHEN @Place <> 4 OR (HospBill4 IS NULL AND ProfFee4 IS NULL) THEN HospBill4
                              WHEN IsNull(HospBill4, 0) + @Add > 0 THEN IsNull(HospBill4, 0) + @Add ELSE 0 END,
            Account5Amount = CASE WHEN @Place <> 5 THEN Account5Amount
                                    WHEN HospBill5 IS NULL AND ProfFee5 IS NULL THEN
                                        CASE WHEN IsNull(Account5Amount, 0) + @Add > 0 THEN IsNull(Account5Amount, 0) + @Add ELSE 0 END
                                    ELSE CASE WHEN IsNull(HospBill5, 0) + @Add > 0 THEN IsNull(HospBill5, 0) + @Add ELSE 0 END
                                         + IsNull(ProfFee5, 0) END,
            HospBill5 = CASE WHEN @Place <> 5 OR (HospBill5 IS NULL AND ProfFee5 IS NULL) THEN HospBill5
                              WHEN IsNull(HospBill5, 0) + @Add > 0 THEN IsNull(HospBill5, 0) + @Add ELSE 0 END
    WHERE IDNum = @IDNum
    RETURN 0
END
