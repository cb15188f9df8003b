-- Replaces the closing balances of the in-patient admissions for the date with the computed ones,
-- and empties the work table.
CREATE PROCEDURE sp_VELK_TransferCloseInPatients
    @AsOf datetime
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbVelkClosingBalance WHERE PatientType = 'I' AND ClosingDate = @AsOf
    INSERT INTO tbVelkClosingBalance (ClosingDate, PatientType, IDNum, HospNum, AccountNum, Charges, Credits, Balance)
    SELECT @AsOf, PatientType, IDNum, HospNum, AccountNum, Charges, Credits, Balance
    FROM tbVelkClosingWork WHERE PatientType = 'I'
    DELETE FROM tbVelkClosingWork WHERE PatientType = 'I'
END
