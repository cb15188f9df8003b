-- Moves to the history table the charge lines of the out-patient visits discharged in the period whose
-- lines come to nothing, so that the daily table keeps open accounts only. A line counts as
-- every reader of a balance counts it, by its kind (its Balance in the ledger's lines): a
-- payment-type line is a fee charged or money paid on a fee, as its kind says, and a mirror
-- line counts for nothing; read by its debit/credit mark alone, a bill with money to give back
-- could come to nothing and leave the receivable. Copy and removal stand or fall together.
CREATE PROCEDURE sp_VELK_TransferTransactions_OutPatient
    @StartDate datetime,
    @EndDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    BEGIN TRANSACTION
    INSERT INTO tbBillOPDailyOutHistory (LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID,
        DrCr, PostingCode, AccountNum, CutOffDate, TransferDate)
    SELECT LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID,
        DrCr, PostingCode, AccountNum, CutOffDate, GetDate()
    FROM tbBillOPDailyOut
    WHERE IDNum IN (
        SELECT p.IDNum FROM Patient_Data..tbOutPatient p
        JOIN vwVelkOutPatientLines l ON l.IDNum = p.IDNum
        WHERE p.DcrDate >= @StartDate AND p.DcrDate < DateAdd(day, 1, @EndDate)
        GROUP BY p.IDNum
        HAVING Sum(l.Balance) = 0)
    DELETE FROM tbBillOPDailyOut
    WHERE IDNum IN (
        SELECT p.IDNum FROM Patient_Data..tbOutPatient p
        JOIN vwVelkOutPatientLines l ON l.IDNum = p.IDNum
        WHERE p.DcrDate >= @StartDate AND p.DcrDate < DateAdd(day, 1, @EndDate)
        GROUP BY p.IDNum
        HAVING Sum(l.Balance) = 0)
    COMMIT TRANSACTION
END
