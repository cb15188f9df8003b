-- The doctors' professional fees of an admission or visit for the partition windows: one
-- line per doctor with the fee, what was paid or credited on it (the payments, discounts,
-- taxes and other credits booked to the doctor: sp_VELK_FillDoctorFees), the discount and PHIC
-- given on it, and the shares stored for the primary (hmo) and secondary (hmo2) accounts.
CREATE PROCEDURE sp_BILLING_LoadProfessionalFees
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #DoctorFees (ItemID varchar(20), FirstLine int, Amount money, Payment money)
    EXEC sp_VELK_FillDoctorFees @IDNum
    SELECT 'MD' AS RevenueID,
           'DR. ' + LTrim(RTrim(IsNull(d.LastName, l.ItemID))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) AS Description,
           l.Payment, l.Amount,
           IsNull((SELECT Sum(x.Discount) FROM tbBillDiscountDetails x
                   WHERE x.IDNum = @IDNum AND x.RevenueID = 'MD' AND x.ItemID = l.ItemID), 0) AS Discount,
           IsNull((SELECT Sum(x.PHIC) FROM tbBillDiscountDetails x
                   WHERE x.IDNum = @IDNum AND x.RevenueID = 'MD' AND x.ItemID = l.ItemID), 0) AS PHIC,
           IsNull((SELECT Sum(h.HMO) FROM tbBillHMOCharges h
                   WHERE h.IDNum = @IDNum AND h.RevenueID = 'MD' AND h.ItemID = l.ItemID), 0) AS hmo,
           IsNull((SELECT Sum(h.HMO2) FROM tbBillHMOCharges h
                   WHERE h.IDNum = @IDNum AND h.RevenueID = 'MD' AND h.ItemID = l.ItemID), 0) AS hmo2,
           l.ItemID, 'P' AS DrCr, 'F' AS LGRP
    FROM #DoctorFees l
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = l.ItemID
    ORDER BY l.FirstLine
    DROP TABLE #DoctorFees
END
