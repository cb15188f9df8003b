-- The other half of a consolidation: for an admission (@Type 1) the out-patient visit
-- consolidated into it, for a visit (@Type 2) the admission it was consolidated into.
-- No row when there is none.
CREATE PROCEDURE sp_Billing_Search_OPDIdNum
    @IDNum varchar(10),
    @Type int
AS
BEGIN
    SET NOCOUNT ON
    IF @Type = 1
        SELECT TOP 1 IDNum AS OPDIdnum
        FROM Patient_Data..tbOutPatient
        WHERE AdmNum = @IDNum
        ORDER BY IDNum
    ELSE
        SELECT AdmNum AS OPDIdnum
        FROM Patient_Data..tbOutPatient
        WHERE IDNum = @IDNum AND IsNull(AdmNum, '') <> ''
END
