-- The account a charge slip of the pharmacy or the central supply room is charged to, with
-- its name: the company's, or the patient's for a personal account (a hospital number).
-- No row for a number that is no such slip. Stamp is where the slip and its bills stand (fn_VELK_SlipStamp),
-- handed back to the move so that it is refused when another copy changed it meanwhile.
CREATE PROCEDURE VELK_Load_ChargeslipAccount
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT TOP 1 s.AccountNum,
        IsNull(c.Company, CASE WHEN m.HospNum IS NULL THEN NULL
                               ELSE RTrim(IsNull(m.LastName, '')) + ', ' + RTrim(IsNull(m.FirstName, '')) + ' ' + RTrim(IsNull(m.MiddleName, '')) END) AS AccountName,
        dbo.fn_VELK_SlipStamp(@RefNum, 0) AS Stamp
    FROM Inventory..tbInvStockCard s
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = s.AccountNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = s.AccountNum
    WHERE s.RefNum = @RefNum AND s.LocationID IN ('PHARMACY', 'CSR')
    ORDER BY s.LineID
END
