-- Fills the caller's #AdmissionShareDoctors (IDNum, AccountNum, DoctorID, ProfFee, Payable)
-- with what each paying account of each bill owes of each doctor's fee, once
-- sp_VELK_FillAdmissionSharesOfLines has filled #AdmissionShares from the same #ShareLines
-- (IDNum, OfAccount, FeeAmount, Side, DoctorID, OwnerSlot) and marked whose money each line
-- is. DoctorID "" is the fee charged without a doctor.
--   As with the bill, each account owes its part of each doctor's fee charged less its own
-- money on that fee. A further account's part is what the partition moved to it
-- (tbVelkProfFeeTransfer, the moves the partition window saves: to the account, from the
-- primary; the fee without a doctor under the code ""), the places served in their order
-- and never beyond what the places before left of the fee (a fee moved twice is moved once),
-- together never beyond the account's part of the fees charged, the doctors in the order of
-- their codes. Where the account's part of the fees passes its moves (a partition saved
-- before its fees were moved, or a share stored whole), the rest takes the fees no place
-- took, in the order of their codes. The primary account has what the further accounts did
-- not take of each fee. Over the doctors an account's ProfFee is its ProfFee in
-- #AdmissionShares; over the accounts a doctor's ProfFee is what is owed of his fee.
--   Payable is what a payment of the account may settle on the doctor's fee: its ProfFee,
-- never below zero. No account is paid on a doctor's fee that another account carries.
-- All the bills are worked out together, place by place, as the shares are; the partitions'
-- steps run only where some bill is partitioned.
CREATE PROCEDURE sp_VELK_FillAdmissionShareDoctorsOfLines
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Slot int
    -- Each doctor's fee charged on each bill, and what is left of it (never below zero) as
    -- the places take their parts; a doctor with only credits has his row too.
    CREATE TABLE #DoctorCharged (IDNum varchar(10), DoctorID varchar(20), Charged money, Rem money, PRIMARY KEY (IDNum, DoctorID))
    INSERT INTO #DoctorCharged (IDNum, DoctorID, Charged, Rem)
    SELECT IDNum, DoctorID, Charged, CASE WHEN Charged > 0 THEN Charged ELSE 0 END
    FROM (SELECT IDNum, IsNull(DoctorID, '') AS DoctorID, Sum(CASE WHEN OfAccount = 1 THEN 0 ELSE FeeAmount END) AS Charged
          FROM #ShareLines
          WHERE Side = 'F'
          GROUP BY IDNum, IsNull(DoctorID, '')) g
    -- Each account's own money on each doctor's fee, by the place whose money it is.
    CREATE TABLE #DoctorOwn (IDNum varchar(10), Slot int, DoctorID varchar(20), Fee money)
    INSERT INTO #DoctorOwn (IDNum, Slot, DoctorID, Fee)
    SELECT IDNum, IsNull(OwnerSlot, 0), IsNull(DoctorID, ''), Sum(FeeAmount)
    FROM #ShareLines
    WHERE Side = 'F' AND OfAccount = 1
    GROUP BY IDNum, IsNull(OwnerSlot, 0), IsNull(DoctorID, '')

    CREATE TABLE #DoctorParts (IDNum varchar(10), Slot int, AccountNum varchar(20), DoctorID varchar(20), Part money)
    IF EXISTS (SELECT 1 FROM #AdmissionShares WHERE Slot > 0)
    BEGIN
        -- Each further account's part of the fees charged (what it owes of them with its own
        -- money taken back out), and what of it its moves leave (Rest).
        CREATE TABLE #SlotFees (IDNum varchar(10), Slot int, AccountNum varchar(20), Charged money, Rest money,
            PRIMARY KEY (IDNum, Slot))
        INSERT INTO #SlotFees (IDNum, Slot, AccountNum, Charged, Rest)
        SELECT s.IDNum, s.Slot, s.AccountNum, s.ProfFee - IsNull(o.Fee, 0), 0
        FROM #AdmissionShares s
        LEFT JOIN (SELECT IDNum, Slot, Sum(Fee) AS Fee FROM #DoctorOwn WHERE Slot > 0 GROUP BY IDNum, Slot) o
            ON o.IDNum = s.IDNum AND o.Slot = s.Slot
        WHERE s.Slot > 0

        -- What the partition moved to each of them of each doctor's fee.
        INSERT INTO #DoctorParts (IDNum, Slot, AccountNum, DoctorID, Part)
        SELECT f.IDNum, f.Slot, f.AccountNum, c.DoctorID, t.Moved
        FROM #SlotFees f
        JOIN (SELECT IDNum, Account, IsNull(ItemID, '') AS ItemID, Sum(Amount) AS Moved
              FROM (SELECT x.IDNum, x.ToAccount AS Account, x.ItemID, x.Amount
                        FROM tbVelkProfFeeTransfer x WHERE x.IDNum IN (SELECT IDNum FROM #SlotFees)
                    UNION ALL
                    SELECT x.IDNum, x.FromAccount, x.ItemID, -x.Amount
                        FROM tbVelkProfFeeTransfer x WHERE x.IDNum IN (SELECT IDNum FROM #SlotFees)) m
              GROUP BY IDNum, Account, IsNull(ItemID, '')) t ON t.IDNum = f.IDNum AND t.Account = f.AccountNum
        JOIN #DoctorCharged c ON c.IDNum = t.IDNum AND c.DoctorID = t.ItemID
        WHERE t.Moved > 0

        -- Place after place: within what is left of each fee, then within the account's
        -- part of the fees, the doctors in the order of their codes.
        SET @Slot = 1
        WHILE @Slot <= 5
        BEGIN
            UPDATE p SET Part = CASE WHEN p.Part > c.Rem THEN c.Rem ELSE p.Part END
            FROM #DoctorParts p JOIN #DoctorCharged c ON c.IDNum = p.IDNum AND c.DoctorID = p.DoctorID
            WHERE p.Slot = @Slot
            UPDATE p SET Part = CASE WHEN f.Charged - b.Before <= 0 THEN 0
                                     WHEN f.Charged - b.Before < p.Part THEN f.Charged - b.Before ELSE p.Part END
            FROM #DoctorParts p
            JOIN #SlotFees f ON f.IDNum = p.IDNum AND f.Slot = p.Slot
            JOIN (SELECT p.IDNum, p.DoctorID, IsNull(Sum(q.Part), 0) AS Before
                  FROM #DoctorParts p
                  LEFT JOIN #DoctorParts q ON q.IDNum = p.IDNum AND q.Slot = p.Slot AND q.DoctorID < p.DoctorID
                  WHERE p.Slot = @Slot
                  GROUP BY p.IDNum, p.DoctorID) b ON b.IDNum = p.IDNum AND b.DoctorID = p.DoctorID
            WHERE p.Slot = @Slot
            UPDATE c SET Rem = c.Rem - p.Part
            FROM #DoctorCharged c JOIN #DoctorParts p ON p.IDNum = c.IDNum AND p.DoctorID = c.DoctorID
            WHERE p.Slot = @Slot
            SET @Slot = @Slot + 1
        END

        -- The rests take the fees no place took, place after place, the doctors in the order
        -- of their codes; only the bills that have such a rest are worked on.
        UPDATE f SET Rest = f.Charged - IsNull(m.Moved, 0)
        FROM #SlotFees f
        LEFT JOIN (SELECT IDNum, Slot, Sum(Part) AS Moved FROM #DoctorParts GROUP BY IDNum, Slot) m
            ON m.IDNum = f.IDNum AND m.Slot = f.Slot
        SET @Slot = 1
        WHILE @Slot <= 5
        BEGIN
            IF EXISTS (SELECT 1 FROM #SlotFees WHERE Slot = @Slot AND Rest > 0)
            BEGIN
                SELECT c.IDNum, f.AccountNum, c.DoctorID,
                    CASE WHEN f.Rest - IsNull(Sum(q.Rem), 0) <= 0 THEN 0
                         WHEN f.Rest - IsNull(Sum(q.Rem), 0) < c.Rem THEN f.Rest - IsNull(Sum(q.Rem), 0) ELSE c.Rem END AS Taken
                INTO #RestTaken
                FROM #SlotFees f
                JOIN #DoctorCharged c ON c.IDNum = f.IDNum
                LEFT JOIN #DoctorCharged q ON q.IDNum = c.IDNum AND q.DoctorID < c.DoctorID
                WHERE f.Slot = @Slot AND f.Rest > 0 AND c.Rem > 0
                GROUP BY c.IDNum, f.AccountNum, c.DoctorID, c.Rem, f.Rest
                INSERT INTO #DoctorParts (IDNum, Slot, AccountNum, DoctorID, Part)
                SELECT IDNum, @Slot, AccountNum, DoctorID, Taken FROM #RestTaken WHERE Taken > 0
                UPDATE c SET Rem = c.Rem - t.Taken
                FROM #DoctorCharged c JOIN #RestTaken t ON t.IDNum = c.IDNum AND t.DoctorID = c.DoctorID
                DROP TABLE #RestTaken
            END
            SET @Slot = @Slot + 1
        END
        DROP TABLE #SlotFees
    END

    -- The primary account: what the further accounts did not take of each fee.
    INSERT INTO #DoctorParts (IDNum, Slot, AccountNum, DoctorID, Part)
    SELECT s.IDNum, 0, s.AccountNum, c.DoctorID, c.Charged - IsNull(m.Moved, 0)
    FROM #AdmissionShares s
    JOIN #DoctorCharged c ON c.IDNum = s.IDNum
    LEFT JOIN (SELECT IDNum, DoctorID, Sum(Part) AS Moved FROM #DoctorParts GROUP BY IDNum, DoctorID) m
        ON m.IDNum = c.IDNum AND m.DoctorID = c.DoctorID
    WHERE s.Slot = 0

    -- Each account its parts with its own money on each fee.
    INSERT INTO #AdmissionShareDoctors (IDNum, AccountNum, DoctorID, ProfFee, Payable)
    SELECT s.IDNum, s.AccountNum, x.DoctorID, Sum(x.Fee), CASE WHEN Sum(x.Fee) > 0 THEN Sum(x.Fee) ELSE 0 END
    FROM (SELECT IDNum, Slot, DoctorID, Part AS Fee FROM #DoctorParts
          UNION ALL
          SELECT IDNum, Slot, DoctorID, Fee FROM #DoctorOwn) x
    JOIN #AdmissionShares s ON s.IDNum = x.IDNum AND s.Slot = x.Slot
    GROUP BY s.IDNum, s.AccountNum, x.DoctorID
    HAVING Sum(x.Fee) <> 0

    DROP TABLE #DoctorParts
    DROP TABLE #DoctorOwn
    DROP TABLE #DoctorCharged
END
