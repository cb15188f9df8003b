-- The person responsible for an out-patient visit's account, as the receivable keeps it
-- (the visit's own row has no guarantor), with the visit's paying account and the
-- account's name ("PERSONAL" without a row in the accounts file). No row when the visit
-- is no receivable yet.
CREATE PROCEDURE sp_VELK_LoadOutPatientGuarantor
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT m.GuarantorName, m.GuarantorAddress, m.GuarantorTelNum, m.GuarantorEmployer, m.EmployerAddress,
        IsNull(o.AccountNum, m.AccountNum) AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company
    FROM tbVelkMaster m
    LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = m.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = IsNull(o.AccountNum, m.AccountNum)
    WHERE m.IDNum = @IDNum
END
