-- The saved medical-fee collection runs a new run would collide with: the same doctors'
-- category, a period that overlaps, and the same cashier (a run of "ALL" cashiers collides
-- with every cashier's run, and every run with it).
CREATE PROCEDURE spVelk_Search_MedicalFeeCollection
    @StartDate varchar(10),
    @EndDate varchar(10),
    @UserId varchar(20),
    @DocCategory varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @User varchar(20)
    SET @User = LTrim(RTrim(IsNull(@UserId, '')))
    SELECT UserId, ControlNo
    FROM tbVelkMedicalFeeCollection
    WHERE IsNull(DocCategory, '') = LTrim(RTrim(IsNull(@DocCategory, '')))
      AND StartDate <= Convert(datetime, @EndDate)
      AND EndDate >= Convert(datetime, @StartDate)
      AND (UserId = @User OR UserId = 'ALL' OR @User = 'ALL')
    ORDER BY ControlNo
END
