-- Replaces the closing balances of the out-patient visits for the date with the computed ones,
-- and empties the work table.
CREATE PROCEDURE sp_VELK_TransferCloseOutPatients
    @AsOf datetime
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbVelkClosingBalance WHERE PatientType = 'O' AND ClosingDate = @AsOf
    INSERT INTO tbVelkClosingBalance (ClosingDate, PatientType, IDNum, HospNum, AccountNum, Charges, Credits, Balance)
    SELECT @AsOf, PatientType, IDNum, HospNum, AccountNum, Charges, Credits, Balance
    FROM tbVelkClosingWork WHERE PatientType = 'O'
    DELETE FROM tbVelkClosingWork WHERE PatientType = 'O'
END
