-- Records the package of a stay: on the admission's second row (made when it has none) or
-- on the out-patient visit.
CREATE PROCEDURE sp_Bill_SavePackage
    @PackageID varchar(10),
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF IsNumeric(@IDNum) = 1
    BEGIN
        IF EXISTS (SELECT 1 FROM Patient_Data..tbPatient2 WHERE IDNum = @IDNum)
            UPDATE Patient_Data..tbPatient2 SET PackageID = @PackageID WHERE IDNum = @IDNum
        ELSE
            INSERT INTO Patient_Data..tbPatient2 (IDNum, PackageID) VALUES (@IDNum, @PackageID)
    END
    ELSE
        UPDATE Patient_Data..tbOutPatient SET PackageID = @PackageID WHERE IDNum = @IDNum
END
