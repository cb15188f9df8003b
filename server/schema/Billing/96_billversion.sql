-- Each admission's or visit's bill change number: moved by every write of the bill's rows (its
-- lines, allocations, discounts, packages, refunds, splits, HMO marks, partition, fee moves,
-- account and guarantee figures), in the writer's own transaction, by the triggers on those
-- tables (99_billchanges.sql), whoever writes them. A window keeps the number it read and saves
-- only while it stands, so another copy's change is never overwritten unseen. A bill without a
-- row is at 0.
-- The number moves once per transaction however many of the bill's rows it writes: TranStamp is
-- the transaction (CURRENT_TRANSACTION_ID()) that last moved it, and a write in that same
-- transaction leaves it where it is. A window's save moves it once, with its check
-- (sp_VELK_MoveBillVersion), and its own writes after the check move it no further.
CREATE TABLE tbVelkBillVersion (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    Version bigint NOT NULL,
    TranStamp bigint NULL
)
