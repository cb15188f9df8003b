-- The second HMO of an admission: its account and company; no row when the admission has none.
CREATE PROCEDURE Billing_GetHMO2
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT TOP 1 h.SecondaryAccount AS AccountNum, c.Company
    FROM tbBillHMOCharges h
    LEFT OUTER JOIN Build_File..tbCoCompany c ON c.AccountNum = h.SecondaryAccount
    WHERE h.IDNum = @IDNum AND IsNull(h.SecondaryAccount, '') <> ''
    ORDER BY h.LineID
END
