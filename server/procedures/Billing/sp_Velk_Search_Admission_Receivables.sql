-- Receivables by hospital number and admission; search type 99 counts a person's receivables of one admission.
CREATE PROCEDURE sp_Velk_Search_Admission_Receivables
    @Criterion1 varchar(20),
    @Criterion2 varchar(20),
    @Criterion3 varchar(20),
    @SearchType varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    IF @SearchType = '99'
        SELECT COUNT(*) AS RecCount FROM tbVelkReceivable WHERE HospNum = @Criterion1 AND IDNum = @Criterion2
    ELSE
        SELECT IDNum, HospNum, AccountNum, Amount FROM tbVelkReceivable WHERE HospNum = @Criterion1 OR IDNum = @Criterion2 ORDER BY IDNum
END
