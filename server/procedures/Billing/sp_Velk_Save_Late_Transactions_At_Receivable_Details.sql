-- Copies an admission's charges after the discharge day into its receivable details.
CREATE PROCEDURE sp_Velk_Save_Late_Transactions_At_Receivable_Details
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @HospNum varchar(8),
    @DcrDate datetime,
    @TableType varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkReceivableDetails (IDNum, HospNum, AccountNum, Description, Quantity, Amount, TransDate, RefNum, LineType)
    SELECT IDNum, @HospNum, @AccountNum, RevenueID, Quantity, Amount, TransDate, RefNum, 'LATE'
    FROM tbBillDailyBill WHERE IDNum = @IDNum AND TransDate >= DATEADD(day, 1, @DcrDate)
END
