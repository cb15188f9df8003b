-- Adds to the caller's #OwedAdmissions (IDNum) the partitioned admissions and visits
-- discharged from @StartDate (any time when NULL) to before @EndBefore that are not in it
-- yet: those whose partition names @AccountNum in any place when an account is asked, else
-- every one. Each agings' own list holds the bills of the accounts it asks for; a
-- partitioned bill may be owed in part by any account its partition names, which the share
-- rule then finds.
CREATE PROCEDURE sp_VELK_AddPartitionedAdmissions
    @StartDate datetime,
    @EndBefore datetime,
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    IF IsNull(@AccountNum, '') = ''
        INSERT INTO #OwedAdmissions (IDNum)
        -- Read from the partitions, each bill's master row found by its key: joined the
        -- other way round, every admission of the hospital would be read for the few
        -- partitioned.
        SELECT v.IDNum FROM tbVelkMultipleCompanyMaster p
        CROSS JOIN tbVelkMaster v
        WHERE v.IDNum = p.IDNum AND (@StartDate IS NULL OR v.DcrDate >= @StartDate) AND v.DcrDate < @EndBefore
          AND v.IDNum NOT IN (SELECT IDNum FROM #OwedAdmissions)
    ELSE
        INSERT INTO #OwedAdmissions (IDNum)
        -- The account's bills through the bills' accounts (each place of the partitions has
        -- its index), then each bill's master row by its key.
        SELECT DISTINCT v.IDNum FROM vwVelkBillPayers b
        CROSS JOIN tbVelkMaster v
        WHERE b.AccountNum = @AccountNum AND v.IDNum = b.IDNum
          AND (@StartDate IS NULL OR v.DcrDate >= @StartDate) AND v.DcrDate < @EndBefore
          AND v.IDNum IN (SELECT p.IDNum FROM tbVelkMultipleCompanyMaster p)
          AND v.IDNum NOT IN (SELECT IDNum FROM #OwedAdmissions)
END
