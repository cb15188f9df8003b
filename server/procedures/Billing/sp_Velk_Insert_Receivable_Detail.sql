-- Adds a detail line to an admission's receivable.
CREATE PROCEDURE sp_Velk_Insert_Receivable_Detail
    @IDNum varchar(10),
    @Description varchar(100),
    @AccountNum varchar(20),
    @Quantity float,
    @Amount money,
    @TransDate datetime,
    @HospNum varchar(8),
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkReceivableDetails (IDNum, HospNum, AccountNum, Description, Quantity, Amount, TransDate, RefNum, LineType)
    VALUES (@IDNum, @HospNum, @AccountNum, @Description, @Quantity, @Amount, @TransDate, @RefNum, 'MANUAL')
END
