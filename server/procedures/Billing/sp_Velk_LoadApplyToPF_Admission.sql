-- The doctors of an admission or visit with a fee balance left, for a deposit to be
-- applied to: the doctor's code, name and balance.
CREATE PROCEDURE sp_Velk_LoadApplyToPF_Admission
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT f.ItemID, 'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) AS DoctorName,
        dbo.fn_VELK_DoctorFeeBalance(@IDNum, f.ItemID) AS Amount
    FROM (SELECT DISTINCT ItemID
          FROM (SELECT ItemID FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = 'MD'
                UNION ALL SELECT ItemID FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID = 'MD') l
          WHERE IsNull(ItemID, '') <> '') f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.ItemID
    WHERE dbo.fn_VELK_DoctorFeeBalance(@IDNum, f.ItemID) > 0
    ORDER BY f.ItemID
END
