-- Advances the discount control number (the counter row is made at 0 when missing). The
-- caller reads ControlNum afterwards, inside the same transaction.
CREATE PROCEDURE sp_BILLING_GetNewControlNum
AS
BEGIN
    SET NOCOUNT ON
    IF NOT EXISTS (SELECT 1 FROM tbVelkLastNumber)
        INSERT INTO tbVelkLastNumber (ControlNum) VALUES (0)
    UPDATE tbVelkLastNumber SET ControlNum = IsNull(ControlNum, 0) + 1
END
