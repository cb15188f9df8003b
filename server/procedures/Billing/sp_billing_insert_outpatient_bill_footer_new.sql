-- Stores the bill footer of an out-patient visit.
CREATE PROCEDURE sp_billing_insert_outpatient_bill_footer_new
    @IDNum varchar(10),
    @Footer1 varchar(80),
    @Footer2 varchar(80),
    @Footer3 varchar(80),
    @Footer4 varchar(80),
    @Footer5 varchar(80),
    @Footer6 varchar(80),
    @Footer7 varchar(80),
    @UserID1 varchar(20),
    @UserID2 varchar(20),
    @UserID3 varchar(20),
    @UserID4 varchar(20),
    @UserID5 varchar(20),
    @UserID6 varchar(20),
    @UserID7 varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbBillBillFooter (IDNum, PatientType, Footer1, Footer2, Footer3, Footer4, Footer5, Footer6, Footer7, UserID1, UserID2, UserID3, UserID4, UserID5, UserID6, UserID7)
    VALUES (@IDNum, 'O', @Footer1, @Footer2, @Footer3, @Footer4, @Footer5, @Footer6, @Footer7, @UserID1, @UserID2, @UserID3, @UserID4, @UserID5, @UserID6, @UserID7)
END
