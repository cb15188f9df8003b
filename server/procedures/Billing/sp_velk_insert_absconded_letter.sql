-- Stores the absconded letter of an admission.
CREATE PROCEDURE sp_velk_insert_absconded_letter
    @IDNum varchar(10),
    @PayeeName varchar(200),
    @Address1 varchar(200),
    @Address2 varchar(200),
    @IssueDate datetime,
    @PayWithin int
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkAbscondedLetter (IDNum, PayeeName, Address1, Address2, IssueDate, PayWithin)
    VALUES (@IDNum, @PayeeName, @Address1, @Address2, @IssueDate, @PayWithin)
END
