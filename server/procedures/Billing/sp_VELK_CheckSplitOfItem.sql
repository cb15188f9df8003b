-- Refuses a split of one item of a bill below zero, or above what the item's lines charge on the
-- bill (the line views' ItemRevenueID and ItemCharge: a hospital item its charge lines, corrections
-- among them, a doctor's fee his fee lines; never below nothing: what sp_VELK_FitSplitsToLines
-- keeps a split within), in the
-- sentence the breakdown windows show: @Share is the split asked for, of every account together
-- where the caller adds them (a share below zero on its own: it is no one's part of the item and
-- would add to what the others owe). The return value is 1 when refused, after the error is raised.
-- Every procedure that stores a line split or a per-item allocation checks it here first.
CREATE PROCEDURE sp_VELK_CheckSplitOfItem
    @IDNum varchar(10),
    @RevenueID varchar(5),
    @ItemID varchar(50),
    @Description varchar(100),
    @Share money
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Net money
    DECLARE @Message varchar(800)
    IF IsNull(@Share, 0) = 0 RETURN 0
    IF @Share < 0
    BEGIN
        SET @Message = 'The HMO/Comp of ' + LTrim(RTrim(IsNull(NullIf(LTrim(RTrim(IsNull(@Description, ''))), ''), @RevenueID + ' ' + IsNull(@ItemID, ''))))
                       + ' (' + Convert(varchar(30), @Share, 1) + ') is below zero on bill ' + @IDNum + ': nothing was saved.'
                       + Char(13) + Char(10) + 'Please give it 0.00 or more.'
        RAISERROR('%s', 16, 1, @Message)
        RETURN 1
    END
    SET @ItemID = IsNull(@ItemID, '')
    -- What the item charges by the line views' rule (ItemRevenueID, ItemCharge); a hospital
    -- item's lines are reached through the line tables' index of items.
    IF @RevenueID = 'MD'
        SELECT @Net = Sum(a.ItemCharge)
        FROM (SELECT ItemCharge FROM vwVelkInPatientLines
              WHERE IDNum = @IDNum AND ItemRevenueID = 'MD' AND (ItemID = @ItemID OR (ItemID IS NULL AND @ItemID = ''))
              UNION ALL
              SELECT ItemCharge FROM vwVelkOutPatientLines
              WHERE IDNum = @IDNum AND ItemRevenueID = 'MD' AND (ItemID = @ItemID OR (ItemID IS NULL AND @ItemID = ''))) a
    ELSE
        SELECT @Net = Sum(a.ItemCharge)
        FROM (SELECT ItemCharge FROM vwVelkInPatientLines
              WHERE IDNum = @IDNum AND RevenueID = @RevenueID AND ItemRevenueID = @RevenueID
                AND (ItemID = @ItemID OR (ItemID IS NULL AND @ItemID = ''))
              UNION ALL
              SELECT ItemCharge FROM vwVelkOutPatientLines
              WHERE IDNum = @IDNum AND RevenueID = @RevenueID AND ItemRevenueID = @RevenueID
                AND (ItemID = @ItemID OR (ItemID IS NULL AND @ItemID = ''))) a
    SET @Net = IsNull(@Net, 0)
    IF @Net < 0 SET @Net = 0
    IF @Share <= @Net RETURN 0
    SET @Message = 'The HMO/Comp of ' + LTrim(RTrim(IsNull(NullIf(LTrim(RTrim(IsNull(@Description, ''))), ''), @RevenueID + ' ' + @ItemID)))
                   + ' (' + Convert(varchar(30), @Share, 1) + ') is more than its amount on bill ' + @IDNum + ' ('
                   + Convert(varchar(30), @Net, 1) + '): nothing was saved.' + Char(13) + Char(10)
                   + 'Please give it at most its amount.'
    RAISERROR('%s', 16, 1, @Message)
    RETURN 1
END
