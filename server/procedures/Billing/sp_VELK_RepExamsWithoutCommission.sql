-- Every X-ray and ultrasound examination that no commission run has tagged, by revenue
-- centre.
CREATE PROCEDURE sp_VELK_RepExamsWithoutCommission
AS
BEGIN
    SET NOCOUNT ON
    SELECT L.RevenueID,
        CASE L.RevenueID WHEN 'XR' THEN 'X-RAY' WHEN 'US' THEN 'ULTRASOUND' ELSE L.RevenueID END AS Department,
        L.IDNum,
        LTrim(RTrim(IsNull(M.LastName, '') + ', ' + IsNull(M.FirstName, '') + ' ' + IsNull(M.MiddleName, ''))) AS PatientName,
        L.TransDate, L.RefNum, L.ItemID, E.Description, L.Amount
    FROM (
        SELECT IDNum, HospNum, TransDate, RefNum, RevenueID, ItemID, Amount FROM tbBillDailyBill
        WHERE RevenueID IN ('XR', 'US') AND IsNull(DrCr, '') <> 'C' AND IsNull(CommissionNum, '') = ''
        UNION ALL
        SELECT IDNum, HospNum, TransDate, RefNum, RevenueID, ItemID, Amount FROM tbBillOPDailyOut
        WHERE RevenueID IN ('XR', 'US') AND IsNull(DrCr, '') <> 'C' AND IsNull(CommissionNum, '') = ''
    ) L
    LEFT OUTER JOIN Patient_Data..tbMaster M ON M.HospNum = L.HospNum
    LEFT OUTER JOIN Build_File..tbCoExam E ON E.RevenueID = L.RevenueID AND E.ExamID = L.ItemID
    ORDER BY L.RevenueID, L.TransDate, L.IDNum
END
