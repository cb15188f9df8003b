-- Takes the late lines of a discharged admission or visit (vwVelkLateLines) into its bill:
-- each gets @CutOff as its cut-off date, so that the bill can go on a transmittal. The lines
-- already cut off keep their date. A bill not discharged yet is left open: its charges are
-- still coming in, and its cut-off is the recompute after the discharge. Without @CutOff the
-- lines are cut off now: a bill registered by hand with its lines is cut off by its own save,
-- so that the lines it was posted with are not late for it.
CREATE PROCEDURE sp_VELK_CutOffLateLines
    @IDNum varchar(10),
    @CutOff datetime = NULL
AS
BEGIN
    SET NOCOUNT ON
    IF @CutOff IS NULL SET @CutOff = GetDate()
    IF EXISTS (SELECT 1 FROM tbVelkMaster WHERE IDNum = @IDNum AND DcrDate IS NOT NULL)
    BEGIN
        UPDATE tbBillDailyBill SET CutOffDate = @CutOff
        WHERE LineID IN (SELECT LineID FROM vwVelkLateLines WHERE IDNum = @IDNum AND Source = 'I')
        UPDATE tbBillOPDailyOut SET CutOffDate = @CutOff
        WHERE LineID IN (SELECT LineID FROM vwVelkLateLines WHERE IDNum = @IDNum AND Source = 'O')
        UPDATE Inventory..tbInvStockCard SET CutOffDate = @CutOff
        WHERE LineID IN (SELECT LineID FROM vwVelkLateLines WHERE IDNum = @IDNum AND Source = 'S')
    END
END
