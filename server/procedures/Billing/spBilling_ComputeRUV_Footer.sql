-- The RUV computation lines of an admission or visit, one per procedure done, in the
-- order they were done: "RUV <units> x <peso value> = <amount>" and the procedure.
CREATE PROCEDURE spBilling_ComputeRUV_Footer
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT 'RUV ' + Convert(varchar(20), r.RUV) + ' x ' + Convert(varchar(20), r.ConversionFactor) + ' = ' +
               Convert(varchar(20), Cast(r.RUV * r.ConversionFactor AS money)) AS Footer,
           r.RUVDescription
    FROM tbBillRUVDone d
    INNER JOIN Build_File..tbCoRUV r ON r.RUVCode = d.RUVCode
    WHERE d.IDNum = @IDNum
    ORDER BY d.DateDone, d.LineID
END
