-- The doctors' professional fees of an admission or visit for the per-item breakdown: one
-- line per doctor, and one for the fee charged without its doctor, with the fee, what was
-- paid or credited on it, the discount and PHIC given on it (sp_VELK_FillDoctorFees, which
-- also names the line), and the share that the given paying account already holds of it
-- (hmo) under the line's doctor code.
CREATE PROCEDURE sp_BILLING_LoadProfessionalFees_PerItem
    @IDNum varchar(10),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #DoctorFees (ItemID varchar(20), FirstLine int, Amount money, Payment money, Description varchar(100),
                              Discount money, PHIC money)
    EXEC sp_VELK_FillDoctorFees @IDNum
    SELECT 'MD' AS RevenueID, l.Description, l.Payment, l.Amount, l.Discount, l.PHIC,
           IsNull(h.HMO, 0) AS hmo,
           l.ItemID, 'P' AS DrCr, 'F' AS LGRP
    FROM #DoctorFees l
    LEFT JOIN (SELECT IsNull(ItemID, '') AS ItemID, Sum(HMO) AS HMO
               FROM tbBillHMOChargesDetailed_TEMP
               WHERE IDNum = @IDNum AND Accountnum = @AccountNum AND RevenueID = 'MD'
               GROUP BY IsNull(ItemID, '')) h ON h.ItemID = l.ItemID
    ORDER BY l.FirstLine
    DROP TABLE #DoctorFees
END
