-- The footer lines of an admission's or visit's statement as one row: the text of lines 1
-- to 15, the name of the user who saved each last and that user's code. No row when the
-- admission has no lines.
CREATE PROCEDURE sp_VELK_LoadSOAFooter
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT
        Max(CASE WHEN f.LineNum = 1 THEN f.Footer END) AS Footer1,
        Max(CASE WHEN f.LineNum = 2 THEN f.Footer END) AS Footer2,
        Max(CASE WHEN f.LineNum = 3 THEN f.Footer END) AS Footer3,
        Max(CASE WHEN f.LineNum = 4 THEN f.Footer END) AS Footer4,
        Max(CASE WHEN f.LineNum = 5 THEN f.Footer END) AS Footer5,
        Max(CASE WHEN f.LineNum = 6 THEN f.Footer END) AS Footer6,
        Max(CASE WHEN f.LineNum = 7 THEN f.Footer END) AS Footer7,
        Max(CASE WHEN f.LineNum = 8 THEN f.Footer END) AS Footer8,
        Max(CASE WHEN f.LineNum = 9 THEN f.Footer END) AS Footer9,
        Max(CASE WHEN f.LineNum = 10 THEN f.Footer END) AS Footer10,
        Max(CASE WHEN f.LineNum = 11 THEN f.Footer END) AS Footer11,
        Max(CASE WHEN f.LineNum = 12 THEN f.Footer END) AS Footer12,
        Max(CASE WHEN f.LineNum = 13 THEN f.Footer END) AS Footer13,
        Max(CASE WHEN f.LineNum = 14 THEN f.Footer END) AS Footer14,
        Max(CASE WHEN f.LineNum = 15 THEN f.Footer END) AS Footer15,
        Max(CASE WHEN f.LineNum = 1 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName1,
        Max(CASE WHEN f.LineNum = 2 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName2,
        Max(CASE WHEN f.LineNum = 3 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName3,
        Max(CASE WHEN f.LineNum = 4 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName4,
        Max(CASE WHEN f.LineNum = 5 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName5,
        Max(CASE WHEN f.LineNum = 6 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName6,
        Max(CASE WHEN f.LineNum = 7 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName7,
        Max(CASE WHEN f.LineNum = 8 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName8,
        Max(CASE WHEN f.LineNum = 9 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName9,
        Max(CASE WHEN f.LineNum = 10 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName10,
        Max(CASE WHEN f.LineNum = 11 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName11,
        Max(CASE WHEN f.LineNum = 12 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName12,
        Max(CASE WHEN f.LineNum = 13 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName13,
        Max(CASE WHEN f.LineNum = 14 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName14,
        Max(CASE WHEN f.LineNum = 15 THEN IsNull(RTrim(u.LastName) + ', ' + RTrim(u.FirstName), f.UserID) END) AS UserName15,
        Max(CASE WHEN f.LineNum = 1 THEN f.UserID END) AS UserID1,
        Max(CASE WHEN f.LineNum = 2 THEN f.UserID END) AS UserID2,
        Max(CASE WHEN f.LineNum = 3 THEN f.UserID END) AS UserID3,
        Max(CASE WHEN f.LineNum = 4 THEN f.UserID END) AS UserID4,
        Max(CASE WHEN f.LineNum = 5 THEN f.UserID END) AS UserID5,
        Max(CASE WHEN f.LineNum = 6 THEN f.UserID END) AS UserID6,
        Max(CASE WHEN f.LineNum = 7 THEN f.UserID END) AS UserID7,
        Max(CASE WHEN f.LineNum = 8 THEN f.UserID END) AS UserID8,
        Max(CASE WHEN f.LineNum = 9 THEN f.UserID END) AS UserID9,
        Max(CASE WHEN f.LineNum = 10 THEN f.UserID END) AS UserID10,
        Max(CASE WHEN f.LineNum = 11 THEN f.UserID END) AS UserID11,
        Max(CASE WHEN f.LineNum = 12 THEN f.UserID END) AS UserID12,
        Max(CASE WHEN f.LineNum = 13 THEN f.UserID END) AS UserID13,
        Max(CASE WHEN f.LineNum = 14 THEN f.UserID END) AS UserID14,
        Max(CASE WHEN f.LineNum = 15 THEN f.UserID END) AS UserID15
    FROM tbVelkSOAFooter f
    LEFT OUTER JOIN Password..tbPasswordMain u ON u.EmployeeID = f.UserID
    WHERE f.IDNum = @IDNum
    GROUP BY f.IDNum
END
