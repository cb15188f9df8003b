-- Refuses one line of a bill that is an account's own money, or a discount granted with such
-- money, when the account it names is not one of the bill's (fn_VELK_LineAccountRefused, the
-- one rule every writer of such lines is held to; sp_VELK_CheckLinesAccounts words the
-- refusal), here for a writer of a single line. The return value is 1 when refused, after the
-- error is raised, in a sentence naming the account, the bill and its accounts; the caller
-- writes nothing then.
CREATE PROCEDURE sp_VELK_CheckLineAccount
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @RevenueID varchar(5),
    @DrCr varchar(1),
    @ItemID varchar(20),
    @Lgrp varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Refused int
    IF dbo.fn_VELK_LineAccountRefused(@IDNum, @AccountNum, @RevenueID, @DrCr, @ItemID, @Lgrp) = 0 RETURN 0
    CREATE TABLE #LineAccounts (Seq int, IDNum varchar(10), AccountNum varchar(20), RevenueID varchar(5), DrCr varchar(1),
        ItemID varchar(20), Lgrp varchar(1))
    INSERT INTO #LineAccounts (Seq, IDNum, AccountNum, RevenueID, DrCr, ItemID, Lgrp)
    VALUES (1, @IDNum, @AccountNum, @RevenueID, @DrCr, @ItemID, @Lgrp)
    EXEC @Refused = sp_VELK_CheckLinesAccounts
    DROP TABLE #LineAccounts
    RETURN @Refused
END
