-- Rewrites the bill footer of an in-patient admission.
CREATE PROCEDURE sp_billing_update_inpatient_bill_footer_new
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
    UPDATE tbBillBillFooter SET Footer1 = @Footer1, Footer2 = @Footer2, Footer3 = @Footer3, Footer4 = @Footer4, Footer5 = @Footer5, Footer6 = @Footer6, Footer7 = @Footer7, UserID1 = @UserID1, UserID2 = @UserID2, UserID3 = @UserID3, UserID4 = @UserID4, UserID5 = @UserID5, UserID6 = @UserID6, UserID7 = @UserID7
    WHERE IDNum = @IDNum AND PatientType = 'I'
END
