-- Run when the HMO pick-list opens. The marks are kept by line in tmpHMO and the list reads
-- them beside the bill's lines (sp_VELK_FillHMOMarkLines), so there is nothing to bring up to
-- date: opening the list writes nothing and leaves the bill's change number where it is, and a
-- window that opened the list keeps the number it read.
CREATE PROCEDURE sp_VELK_RepStatementOfAccountForHMODetailed
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    RETURN 0
END
