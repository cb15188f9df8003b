-- Endorsements by invoice number and account (an empty one matches any) dated within the
-- period, its last day whole.
CREATE PROCEDURE sp_velk_search_endorsement
    @InvoiceNum varchar(20),
    @AccountNum varchar(20),
    @StartDate datetime,
    @EndingDate datetime,
    @TableType varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkEndorsement
    WHERE (InvoiceNum = @InvoiceNum OR @InvoiceNum = '')
        AND (AccountNum = @AccountNum OR @AccountNum = '')
        AND EndorsementDate >= @StartDate AND EndorsementDate < DATEADD(day, 1, @EndingDate)
    ORDER BY InvoiceNum
END
