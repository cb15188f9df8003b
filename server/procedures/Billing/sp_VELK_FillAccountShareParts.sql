-- Fills the caller's #ShareParts (Part, DoctorID, Owed, Paid, Share) with what one paying account
-- may still be paid on an admission's or visit's bill, part by part ("H" the hospital bill,
-- "F" the doctors' fees, "D" each doctor's fee), and what one official receipt has paid on
-- each part: the rule of sp_VELK_FillAdmissionShareParts for the one admission and account.
-- The caller must not hold a #PartAdmissions or #AdmissionShareParts of its own.
CREATE PROCEDURE sp_VELK_FillAccountShareParts
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #PartAdmissions (IDNum varchar(10), AccountNum varchar(20))
    INSERT INTO #PartAdmissions (IDNum, AccountNum) VALUES (@IDNum, @AccountNum)
    CREATE TABLE #AdmissionShareParts (IDNum varchar(10), AccountNum varchar(20), Part varchar(1), DoctorID varchar(20),
        Owed money, Paid money, Share money)
    EXEC sp_VELK_FillAdmissionShareParts @RefNum
    INSERT INTO #ShareParts (Part, DoctorID, Owed, Paid, Share)
    SELECT Part, DoctorID, Owed, Paid, Share FROM #AdmissionShareParts ORDER BY Part DESC, DoctorID
    DROP TABLE #AdmissionShareParts
    DROP TABLE #PartAdmissions
END
