-- The admissions and visits whose bill the account pays, as their paying account or as one
-- of the accounts their bill was partitioned among. Each search value narrows the list
-- when it is not empty: the last name (its beginning), the hospital number, the admission
-- number and the invoice number the admission was billed to the account under. An
-- adjustment or correction ("A") lists only the admissions the receipt was allocated to.
CREATE PROCEDURE sp_VELK_ListOfPatientsForAllocatedAccount
    @AccountNum varchar(20),
    @LastName varchar(50),
    @HospNum varchar(8),
    @IDNum varchar(10),
    @FormType varchar(1),
    @ORNum varchar(20),
    @Invoice varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT v.HospNum AS [Hospital #],
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' +
            LTrim(RTrim(IsNull(m.MiddleName, ''))) AS [Patient Name],
        CASE WHEN v.PatientType = 'O' THEN 'OUT' ELSE 'IN' END AS [Type],
        dbo.fnGetInvoiceNum(v.IDNum, @AccountNum) AS [Invoice #],
        @AccountNum AS [Account #],
        v.IDNum AS [Admission #],
        Convert(varchar(10), v.AdmDate, 101) AS [Adm. Date],
        Convert(varchar(10), v.DcrDate, 101) AS [Dcr. Date]
    FROM tbVelkMaster v
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE v.IDNum IN (SELECT b.IDNum FROM vwVelkBillPayers b WHERE b.AccountNum = @AccountNum)
      AND (IsNull(@LastName, '') = '' OR m.LastName LIKE @LastName + '%')
      AND (IsNull(@HospNum, '') = '' OR v.HospNum = @HospNum)
      AND (IsNull(@IDNum, '') = '' OR v.IDNum = @IDNum)
      AND (IsNull(@Invoice, '') = '' OR dbo.fnGetInvoiceNum(v.IDNum, @AccountNum) = @Invoice)
      AND (IsNull(@FormType, 'P') <> 'A'
           OR EXISTS (SELECT 1 FROM tbVELKAllocatedCharges a WHERE a.RefNum = @ORNum AND a.IDNum = v.IDNum))
    ORDER BY m.LastName, m.FirstName, v.AdmDate
END
