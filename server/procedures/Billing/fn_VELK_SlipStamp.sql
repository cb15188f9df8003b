-- Where a charge slip of the pharmacy or the central supply room stands, as one text: the
-- account the slip is charged to and the change number of every admission or visit it was
-- charged on (tbVelkBillVersion), each named. The slip's window reads it with the slip and hands
-- it to the move, which is refused when it is no longer the same: another copy moved the slip,
-- or changed the account, partition or splits of one of its bills, since the window read it.
-- @Less is taken off each bill's number: the move, which has already moved them once under its
-- lock, asks for the slip as it stood before.
CREATE FUNCTION fn_VELK_SlipStamp (@RefNum varchar(20), @Less int)
RETURNS varchar(8000)
AS
BEGIN
    DECLARE @Stamp varchar(8000)
    DECLARE @IDNum varchar(10)
    DECLARE @Bill varchar(10)
    SELECT @Stamp = 'S:' + IsNull(Min(LTrim(RTrim(IsNull(AccountNum, '')))), '-')
    FROM Inventory..tbInvStockCard WHERE RefNum = @RefNum AND LocationID IN ('PHARMACY', 'CSR')
    SET @IDNum = ''
    WHILE 1 = 1
    BEGIN
        SET @Bill = NULL
        SELECT @Bill = Min(IDNum) FROM Inventory..tbInvStockCard
        WHERE RefNum = @RefNum AND LocationID IN ('PHARMACY', 'CSR') AND IDNum > @IDNum
        IF @Bill IS NULL BREAK
        SET @IDNum = @Bill
        SET @Stamp = @Stamp + '|' + @IDNum + '=' + Convert(varchar(20), dbo.fn_VELK_BillVersion(@IDNum) - @Less)
    END
    RETURN @Stamp
END
