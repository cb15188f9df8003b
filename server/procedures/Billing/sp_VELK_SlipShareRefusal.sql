-- Raises the refusal of a charge-slip move on a partitioned bill that would take a share below
-- zero (sp_VELK_MovePlaceShare's answer @Why): 1 the account that carries the slip has a share
-- smaller than the slip's charges, 2 the account it goes to has a share smaller than what the
-- slip's returns take back, 3 and 4 the primary account would be left less of the hospital bill
-- (3) or of the fees (4) than the deductions, discounts and returns it carries. The sentence
-- names the account, the slip's net on the bill and the share (@Share, as the rule read it;
-- for the primary what it had above those credits). The caller has rolled back and returns 1.
CREATE PROCEDURE sp_VELK_SlipShareRefusal
    @RefNum varchar(20),
    @IDNum varchar(10),
    @Why int,
    @Account varchar(20),
    @Amount money,
    @Share money
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Message varchar(800)
    DECLARE @Whose varchar(40)
    SET @Whose = LTrim(RTrim(IsNull(@Account, '')))
    IF @Why = 2
        SET @Message = 'Charge slip ' + IsNull(@RefNum, '') + ' was not moved: its returns on ' + @IDNum + ' pass its charges by '
                       + Convert(varchar(30), -@Amount, 1) + ', more than ' + @Whose + '''s share of the hospital bill ('
                       + Convert(varchar(30), IsNull(@Share, 0), 1) + '), which would go below zero.' + Char(13) + Char(10)
                       + 'Please give ' + @Whose + ' at least what the slip''s returns take back in the bill''s partition first.'
    ELSE IF @Why IN (3, 4)
        SET @Message = 'Charge slip ' + IsNull(@RefNum, '') + ' was not moved: its charges on ' + @IDNum + ' ('
                       + Convert(varchar(30), @Amount, 1) + ') are more than ' + @Whose + ', the primary account, has of the '
                       + CASE @Why WHEN 3 THEN 'hospital bill' ELSE 'professional fees' END + ' above the deductions, discounts and returns it carries ('
                       + Convert(varchar(30), IsNull(@Share, 0), 1) + '): its share would go below them.' + Char(13) + Char(10)
                       + 'Please lower the further accounts'' shares in the bill''s partition first.'
    ELSE
        SET @Message = 'Charge slip ' + IsNull(@RefNum, '') + ' was not moved: its charges on ' + @IDNum + ' ('
                       + Convert(varchar(30), @Amount, 1) + ') are more than ' + @Whose
                       + '''s share of the hospital bill (' + Convert(varchar(30), IsNull(@Share, 0), 1)
                       + '), which would be cut at zero and the rest taken from the primary account.' + Char(13) + Char(10)
                       + 'Please give ' + @Whose + ' at least the slip''s charges in the bill''s partition first.'
    RAISERROR('%s', 16, 1, @Message)
END
