-- What decides where a charge slip of the pharmacy or the central supply room stands, as one
-- text: the account the slip is charged to and the bill it was charged on (fn_VELK_BillStamp of
-- its first admission or visit). The slip's window reads it with the slip and hands it to the
-- move, which is refused when it is no longer the same: another copy moved the slip, or changed
-- the bill's account or partition, since the window read it.
CREATE FUNCTION fn_VELK_SlipStamp (@RefNum varchar(20))
RETURNS varchar(8000)
AS
BEGIN
    DECLARE @Account varchar(20)
    DECLARE @IDNum varchar(10)
    SELECT @Account = Min(LTrim(RTrim(IsNull(AccountNum, '')))), @IDNum = Min(IDNum)
    FROM Inventory..tbInvStockCard WHERE RefNum = @RefNum AND LocationID IN ('PHARMACY', 'CSR')
    RETURN 'S:' + IsNull(@Account, '-') + '|' + IsNull(@IDNum, '-') + '|' + IsNull(dbo.fn_VELK_BillStamp(@IDNum), '-')
END
