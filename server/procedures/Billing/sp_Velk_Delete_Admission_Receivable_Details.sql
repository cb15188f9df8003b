-- Removes an admission's receivable detail lines.
CREATE PROCEDURE sp_Velk_Delete_Admission_Receivable_Details
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbVelkReceivableDetails WHERE IDNum = @IDNum
END
