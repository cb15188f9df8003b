-- Rewrites the chattel mortgage of an admission.
CREATE PROCEDURE sp_velk_Update_Chattel
    @IDNum varchar(10),
    @Mortgagor varchar(200),
    @Residence varchar(200),
    @POAddress varchar(200),
    @Make varchar(200),
    @MotorNum varchar(200),
    @ChassisNum varchar(200),
    @PlateNum varchar(200),
    @Color varchar(200),
    @DocNum varchar(200),
    @PageNum varchar(200),
    @BookNum varchar(200),
    @ResCertNum varchar(200),
    @ResCertIssuedIn varchar(200),
    @ResCertIssuedOn datetime,
    @Amount money,
    @ChattelDate datetime,
    @Witness varchar(200)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkChattel SET
        Mortgagor = @Mortgagor,
        Residence = @Residence,
        POAddress = @POAddress,
        Make = @Make,
        MotorNum = @MotorNum,
        ChassisNum = @ChassisNum,
        PlateNum = @PlateNum,
        Color = @Color,
        DocNum = @DocNum,
        PageNum = @PageNum,
        BookNum = @BookNum,
        ResCertNum = @ResCertNum,
        ResCertIssuedIn = @ResCertIssuedIn,
        ResCertIssuedOn = @ResCertIssuedOn,
        Amount = @Amount,
        ChattelDate = @ChattelDate,
        Witness = @Witness
    WHERE IDNum = @IDNum
END
