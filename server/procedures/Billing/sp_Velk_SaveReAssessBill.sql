-- Re-assesses the open balance of one revenue of a partly paid assessment into a period:
-- the open lines of that revenue under the reference (for rental, its withholding-tax lines
-- too) are marked as carried, and one open line of the balance is recorded in their place,
-- so the balance is listed once.
CREATE PROCEDURE sp_Velk_SaveReAssessBill
    @HospNum varchar(20),
    @IDNum varchar(20),
    @OccupantName varchar(100),
    @RefNum varchar(20),
    @RevenueID varchar(5),
    @TransDate datetime,
    @UserID varchar(20),
    @Amount money
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Doctor varchar(20)
    SET @Doctor = CASE WHEN Len(@HospNum) > 2 THEN Substring(@HospNum, 2, Len(@HospNum) - 2) ELSE '' END
    UPDATE tbCashassessment SET RecordStatus = 'C'
    WHERE Refnum = @RefNum AND IsNull(ORNumber, '') = '' AND IsNull(RecordStatus, '') NOT IN ('R', 'C')
        AND (RevenueID = @RevenueID OR (@RevenueID = '28' AND RevenueID = 'WT'))
    INSERT INTO tbCashassessment (HospNum, IDNum, Occupant, OccupantName, Refnum, RevenueID, TransDate, UserID, Amount, Quantity,
        ORNumber, RecordStatus, isPartial)
    VALUES (@HospNum, @IDNum, @Doctor, @OccupantName, @RefNum, @RevenueID, @TransDate, @UserID, @Amount, NULL, NULL, NULL, 0)
END
