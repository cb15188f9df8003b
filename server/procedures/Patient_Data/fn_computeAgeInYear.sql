-- A person's age in whole years on a day: the years between the birth date and the day,
-- less one while the day falls before that year's birthday. Null without a birth date.
CREATE FUNCTION fn_computeAgeInYear (@BirthDate datetime, @OnDate datetime)
RETURNS int
AS
BEGIN
    RETURN DateDiff(year, @BirthDate, @OnDate)
        - CASE WHEN Month(@OnDate) * 100 + Day(@OnDate) < Month(@BirthDate) * 100 + Day(@BirthDate) THEN 1 ELSE 0 END
END
