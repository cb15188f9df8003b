-- Advances a billing-statement counter: the common series without a type, the in-patient
-- series for "IPD", the out-patient series for any other type. A number already on a
-- transmittal of that series (a master or a line, in the eight- or six-digit form the
-- sites print) is passed over, so a counter left behind its transmittals can never issue a
-- number twice. The caller reads the counter afterwards, inside the same transaction.
CREATE PROCEDURE sp_VELK_GetNewBSNum
    @Type varchar(3) = NULL
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @n int
    DECLARE @Series varchar(3)
    SET @Series = CASE WHEN IsNull(@Type, '') = '' THEN '' WHEN @Type = 'IPD' THEN 'IPD' ELSE 'OPD' END
    IF NOT EXISTS (SELECT 1 FROM tbVelkBSNum)
        INSERT INTO tbVelkBSNum (BSNum, BSIPDNum, BSOPDNum) VALUES (0, 0, 0)
    SELECT @n = CASE @Series WHEN '' THEN IsNull(BSNum, 0) WHEN 'IPD' THEN IsNull(BSIPDNum, 0) ELSE IsNull(BSOPDNum, 0) END + 1
    FROM tbVelkBSNum
    WHILE EXISTS (SELECT 1 FROM (SELECT InvoiceNumber, IsNull(PatientType, '') AS Series FROM tbVelkInvoiceMaster
                                 UNION ALL SELECT InvoiceNumber, IsNull(Series, '') FROM tbVelkInvoiceDetail) n
                  WHERE n.InvoiceNumber IN (Right('00000000' + Cast(@n as varchar(10)), 8), Right('000000' + Cast(@n as varchar(10)), 6))
                    AND (@Series = '' OR n.Series = @Series))
        SET @n = @n + 1
    IF @Series = ''
        UPDATE tbVelkBSNum SET BSNum = @n
    ELSE IF @Series = 'IPD'
        UPDATE tbVelkBSNum SET BSIPDNum = @n
    ELSE
        UPDATE tbVelkBSNum SET BSOPDNum = @n
END
