-- Stores the demand letter of the Dorvel branch of an admission.
CREATE PROCEDURE sp_velk_insert_demand_letter_dorvel
    @IDNum varchar(10),
    @PayeeName varchar(200),
    @Address1 varchar(200),
    @Address2 varchar(200),
    @IssueDate datetime
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkDemandLetterDorvel (IDNum, PayeeName, Address1, Address2, IssueDate)
    VALUES (@IDNum, @PayeeName, @Address1, @Address2, @IssueDate)
END
