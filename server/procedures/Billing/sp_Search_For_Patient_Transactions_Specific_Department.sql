-- One revenue centre's lines of an admission: mode 2 an out-patient visit, 1 an in-patient admission, 3 with its consolidated visits.
CREATE PROCEDURE sp_Search_For_Patient_Transactions_Specific_Department
    @IDNum varchar(10),
    @RevenueID varchar(5),
    @Mode int
AS
BEGIN
    SET NOCOUNT ON
    IF @Mode = 2
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID = @RevenueID ORDER BY TransDate
    ELSE IF @Mode = 3
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = @RevenueID
        UNION ALL
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE RevenueID = @RevenueID
            AND IDNum IN (SELECT IDNum FROM Patient_Data..tbOutPatient WHERE AdmNum = @IDNum)
        ORDER BY TransDate
    ELSE
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = @RevenueID ORDER BY TransDate
END
