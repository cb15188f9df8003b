-- What each paying account of an admission's or visit's bill paid on it, less the refunds given
-- back to it (its payments, the taxes withheld from them, the deposits it applied): the most
-- that can be refunded to it. A credit beyond it came from a deduction, a discount, a return or
-- an adjustment, which lower the bill but are no one's money. A line names its payer when that
-- is a further account of the bill's partition; every other line is the primary account's (the
-- partition's, else the bill's own paying account), as the share rule has it.
--   Read by the refund voucher and by the sentence told after a change of the bill's account,
-- beside the accounts' shares (sp_VELK_LoadMultipleCompanies_Ver2): the ledger and the
-- allocation, which read only the shares, pay nothing for it.
CREATE PROCEDURE sp_VELK_LoadAccountsPaid
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Primary varchar(20)
    SELECT @Primary = PayingAccount FROM tbVelkMaster WHERE IDNum = @IDNum
    SELECT @Primary = IsNull(NullIf(LTrim(RTrim(IsNull(PrimaryAccount, ''))), ''), @Primary)
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    SELECT IsNull(f.AccountNum, @Primary) AS AccountNum, -Sum(p.Amount) AS Paid
    FROM (SELECT LTrim(RTrim(AccountNum)) AS AccountNum, HospitalAmount + FeeAmount AS Amount
              FROM vwVelkInPatientLines WHERE IDNum = @IDNum AND Paid = 1
          UNION ALL
          SELECT LTrim(RTrim(AccountNum)), HospitalAmount + FeeAmount
              FROM vwVelkOutPatientLines WHERE IDNum = @IDNum AND Paid = 1) p
    LEFT JOIN (SELECT LTrim(RTrim(Account1)) AS AccountNum FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
               UNION SELECT LTrim(RTrim(Account2)) FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
               UNION SELECT LTrim(RTrim(Account3)) FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
               UNION SELECT LTrim(RTrim(Account4)) FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
               UNION SELECT LTrim(RTrim(Account5)) FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum) f
        ON f.AccountNum = p.AccountNum AND f.AccountNum <> '' AND f.AccountNum <> IsNull(@Primary, '')
    GROUP BY IsNull(f.AccountNum, @Primary)
END
