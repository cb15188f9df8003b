-- Whether a doctor's fee paid in the given way (CA cash, CH check, CD card) belongs to a
-- disbursement report of the given transaction type: a cash report ("CC") takes the cash
-- fees, a check or card report its own, and the reports of cash and AR patients ("CA",
-- "AR") every fee of their class.
CREATE FUNCTION fn_Velk_FeeOfDisbursement (@FeeType varchar(2), @TransType varchar(2))
RETURNS int
AS
BEGIN
    RETURN CASE WHEN @TransType IN ('CA', 'AR') OR IsNull(@FeeType, '') = CASE @TransType WHEN 'CC' THEN 'CA' ELSE @TransType END
                THEN 1 ELSE 0 END
END
