-- Stores the chattel mortgage of an admission.
CREATE PROCEDURE sp_velk_Insert_Chattel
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
    INSERT INTO tbVelkChattel (IDNum, Mortgagor, Residence, POAddress, Make, MotorNum, ChassisNum, PlateNum, Color, DocNum, PageNum, BookNum, ResCertNum, ResCertIssuedIn, ResCertIssuedOn, Amount, ChattelDate, Witness)
    VALUES (@IDNum, @Mortgagor, @Residence, @POAddress, @Make, @MotorNum, @ChassisNum, @PlateNum, @Color, @DocNum, @PageNum, @BookNum, @ResCertNum, @ResCertIssuedIn, @ResCertIssuedOn, @Amount, @ChattelDate, @Witness)
END
