-- The document number a posted disbursement report is filed under: the class letter, the
-- period end as yymmdd and the transaction type ("CC" for every out-patient report).
CREATE FUNCTION fn_Velk_DisbursementDocNumber (@EndDate datetime, @TransType varchar(2), @ClassLetter varchar(1))
RETURNS varchar(9)
AS
BEGIN
    RETURN @ClassLetter + Right(Convert(varchar(4), Year(@EndDate)), 2)
           + Right('0' + Convert(varchar(2), Month(@EndDate)), 2) + Right('0' + Convert(varchar(2), Day(@EndDate)), 2)
           + CASE WHEN @ClassLetter = 'O' THEN 'CC' ELSE @TransType END
END
