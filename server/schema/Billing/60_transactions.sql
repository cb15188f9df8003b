-- Billing: what transaction entry keeps besides the charge lines.

-- The last transaction reference number (one row), advanced by sp_VELK_GetNewRefNum.
CREATE TABLE tbVELKLastRefNum (
    RefNum int NULL
)
