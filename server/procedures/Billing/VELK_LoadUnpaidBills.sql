-- The clerk's set of unpaid bills with each patient's interest at the rate (per cent of the
-- balance, to the centavo), by patient name.
CREATE PROCEDURE VELK_LoadUnpaidBills
    @EmployeeCode varchar(20),
    @Rate float
AS
BEGIN
    SET NOCOUNT ON
    SELECT HospNum, IDNum, PxName, Amount, Convert(money, Round(Amount * @Rate / 100, 2)) AS Interest, Include
    FROM tbVelkUnpaidBills
    WHERE EmployeeCode = @EmployeeCode
    ORDER BY PxName, IDNum
END
