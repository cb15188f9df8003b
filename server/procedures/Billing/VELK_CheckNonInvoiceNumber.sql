-- Whether an admission not yet invoiced may join a lump-sum batch of the account: a row
-- with the account, its company name and ID when the account pays the admission's bill
-- (as its paying account or in its partition; an empty account takes the admission's own).
CREATE PROCEDURE VELK_CheckNonInvoiceNumber
    @AccountNum varchar(20),
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT TOP 1 IsNull(NullIf(@AccountNum, ''), v.PayingAccount) AS AccountNum, c.Company, c.CompanyID
    FROM tbVelkMaster v
    LEFT JOIN tbVelkMultipleCompanyMaster p ON p.IDNum = v.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = IsNull(NullIf(@AccountNum, ''), v.PayingAccount)
    WHERE v.IDNum = @IDNum
      AND (IsNull(@AccountNum, '') = '' OR v.PayingAccount = @AccountNum OR p.PrimaryAccount = @AccountNum
           OR p.Account1 = @AccountNum OR p.Account2 = @AccountNum OR p.Account3 = @AccountNum
           OR p.Account4 = @AccountNum OR p.Account5 = @AccountNum)
END
