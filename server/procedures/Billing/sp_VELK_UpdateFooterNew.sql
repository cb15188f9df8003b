-- Saves one footer line of an admission's or visit's statement with the user who saved
-- it; the line is made when the admission has none yet.
CREATE PROCEDURE sp_VELK_UpdateFooterNew
    @IDNum varchar(10),
    @Footer varchar(255),
    @UserID varchar(20),
    @LineNum int
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM tbVelkSOAFooter WHERE IDNum = @IDNum AND LineNum = @LineNum)
        UPDATE tbVelkSOAFooter
        SET Footer = @Footer, UserID = @UserID, UpdateDate = GetDate()
        WHERE IDNum = @IDNum AND LineNum = @LineNum
    ELSE
        INSERT INTO tbVelkSOAFooter (IDNum, LineNum, Footer, UserID, UpdateDate)
        VALUES (@IDNum, @LineNum, @Footer, @UserID, GetDate())
END
