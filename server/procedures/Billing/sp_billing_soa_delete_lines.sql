-- Clears a user's statement-of-account lines.
CREATE PROCEDURE sp_billing_soa_delete_lines
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbBillSOALine WHERE UserID = @UserID
END
