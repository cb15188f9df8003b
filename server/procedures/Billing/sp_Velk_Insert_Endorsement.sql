-- Records an endorsement.
CREATE PROCEDURE sp_Velk_Insert_Endorsement
    @InvoiceNum varchar(20),
    @PatientName varchar(160),
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @Amount money,
    @UserID varchar(20),
    @EndorsementDate datetime,
    @DateRange varchar(100)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkEndorsement (InvoiceNum, PatientName, IDNum, AccountNum, Amount, UserID, EndorsementDate, DateRange)
    VALUES (@InvoiceNum, @PatientName, @IDNum, @AccountNum, @Amount, @UserID, @EndorsementDate, @DateRange)
END
