-- Brings a package's items up to date with the item master: an item entered without a
-- description takes the examination's description.
CREATE PROCEDURE spPre_SearchPackageDetails_WithUpdate
    @PackageID varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Build_File..tbCoAdmPackage_Items
    SET Description = (SELECT e.Description FROM Build_File..tbCoExam e
                       WHERE e.RevenueID = tbCoAdmPackage_Items.RevenueID AND e.ExamID = tbCoAdmPackage_Items.ItemID)
    WHERE PackageID = @PackageID AND IsNull(Description, '') = ''
      AND EXISTS (SELECT 1 FROM Build_File..tbCoExam e
                  WHERE e.RevenueID = tbCoAdmPackage_Items.RevenueID AND e.ExamID = tbCoAdmPackage_Items.ItemID)
END
