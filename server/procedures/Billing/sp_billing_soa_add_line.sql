-- Adds a numbered line to a user's statement of account.
CREATE PROCEDURE sp_billing_soa_add_line
    @SOALine varchar(255),
    @LineNumber int,
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbBillSOALine (UserID, LineNumber, SOALine) VALUES (@UserID, @LineNumber, @SOALine)
END
