-- Separates the patient's out-patient visits from the in-patient admission they were
-- consolidated into: the lines carried into the admission and the lines that took them off
-- each visit are removed, so that each visit owes again what it owed before, with the
-- record of the consolidation, and who did it is recorded on the admission's receivable.
CREATE PROCEDURE sp_BILLING_UnConsolidate
    @IDNum varchar(10),
    @HospNum varchar(8),
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    BEGIN TRAN
    -- The lines carried in leave the admission with what the breakdown stored for them.
    CREATE TABLE #LeavingLines (IDNum varchar(10), RefNum varchar(20), RevenueID varchar(5), ItemID varchar(20))
    INSERT INTO #LeavingLines (IDNum, RefNum, RevenueID, ItemID)
    SELECT IDNum, RefNum, RevenueID, ItemID FROM tbBillDailyBill
    WHERE IDNum = @IDNum AND ConsolidatedFrom IN (SELECT IDNum FROM Patient_Data..tbOutPatient
                                                  WHERE AdmNum = @IDNum AND HospNum = @HospNum)
    EXEC sp_VELK_DropSplitsOfLines
    DROP TABLE #LeavingLines
    DELETE FROM tbBillDailyBill
    WHERE IDNum = @IDNum AND ConsolidatedFrom IN (SELECT IDNum FROM Patient_Data..tbOutPatient
                                                  WHERE AdmNum = @IDNum AND HospNum = @HospNum)
    DELETE FROM tbBillOPDailyOut
    WHERE ConsolidatedFrom IS NOT NULL AND IDNum = ConsolidatedFrom
      AND IDNum IN (SELECT IDNum FROM Patient_Data..tbOutPatient WHERE AdmNum = @IDNum AND HospNum = @HospNum)
    DELETE FROM tbBillConsolidation
    WHERE IDNum = @IDNum AND OPDID IN (SELECT IDNum FROM Patient_Data..tbOutPatient
                                       WHERE AdmNum = @IDNum AND HospNum = @HospNum)
    UPDATE Patient_Data..tbOutPatient SET AdmNum = NULL WHERE AdmNum = @IDNum AND HospNum = @HospNum
    UPDATE tbVelkMaster SET UserID = @UserID, LastUpdateAR = GetDate() WHERE IDNum = @IDNum
    COMMIT TRAN
END
