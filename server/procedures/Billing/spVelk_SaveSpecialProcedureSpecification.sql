-- Saves the description of a special procedure or material of an admission: the line of
-- the reference number, revenue code and request number gets the text given, or a new one
-- is added.
CREATE PROCEDURE spVelk_SaveSpecialProcedureSpecification
    @IDNum varchar(10),
    @RefNum varchar(20),
    @Specification varchar(255),
    @RevenueID varchar(5),
    @Amount money,
    @RequestNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM tbBillSpecialProcedureSpecification
               WHERE IDNum = @IDNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND IsNull(RequestNum, '') = IsNull(@RequestNum, ''))
        UPDATE tbBillSpecialProcedureSpecification SET Specification = @Specification, Amount = @Amount
        WHERE IDNum = @IDNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND IsNull(RequestNum, '') = IsNull(@RequestNum, '')
    ELSE
        INSERT INTO tbBillSpecialProcedureSpecification (IDNum, RefNum, Specification, RevenueID, Amount, RequestNum, TransDate)
        VALUES (@IDNum, @RefNum, @Specification, @RevenueID, @Amount, NullIf(@RequestNum, ''), GetDate())
END
