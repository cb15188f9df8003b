-- One company account's receivable balance and its aging amounts as of a date (every
-- admission discharged by then, doctors' fees included): the columns balance, AgeCurrent,
-- Age30Day, Age60Day, Age90Day and Age120Day of the aging every report prints; no row when
-- nothing is open.
CREATE PROCEDURE VELK_GetCompanyBalanceSOA
    @AsOf datetime,
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    EXEC sp_VELK_RepPatientAging '01/01/1900', @AsOf, @AccountNum, '', '1', '1', '0', '0', 1
END
