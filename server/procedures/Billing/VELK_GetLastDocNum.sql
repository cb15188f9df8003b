-- The last referral document number issued; no row before the first posting.
CREATE PROCEDURE VELK_GetLastDocNum
AS
BEGIN
    SET NOCOUNT ON
    SELECT DocNum FROM tbDoctorLastNum
END
