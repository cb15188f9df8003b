-- The employees' reports of a period. @Kind 0: the employee discounts ("EM") of the
-- admissions that employees repay through salary deduction, one row per discount line
-- (fringe benefit, detailed); 1: the same, one row per employee; 2: every employee discount
-- line saved in the period; 3: the salary-deduction schedules starting in the period.
CREATE PROCEDURE sp_VELK_RepEmployees
    @StartDate datetime,
    @EndDate datetime,
    @Kind smallint
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM (
    SELECT p.EmpNum, IsNull(p.EmployeeName, '') AS EmployeeName,
        CASE WHEN @Kind = 1 THEN '' ELSE d.IDNum END AS IDNum,
        CASE WHEN @Kind = 1 THEN '' ELSE IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') END AS PatientName,
        '' AS PatientType,
        CASE WHEN @Kind = 1 THEN '' ELSE d.ControlNum END AS ControlNum,
        CASE WHEN @Kind = 1 THEN '' ELSE IsNull(d.Description, '') END AS Description,
        CASE WHEN @Kind = 1 THEN NULL ELSE d.TransDate END AS TransDate,
        NULL AS DateStart, NULL AS DateEnd,
        Sum(IsNull(d.Amount, 0)) AS Amount, Sum(IsNull(d.Discount, 0)) AS Discount,
        Cast(0 AS money) AS AmountGranted, 0 AS Payments, Cast(0 AS money) AS Amortization
    FROM tbBillDiscountDetails d
    JOIN (SELECT DISTINCT EmpNum, EmployeeName, IDNum FROM tbPayrollDeduct) p ON p.IDNum = d.IDNum
    LEFT JOIN tbVelkMaster v ON v.IDNum = d.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE @Kind IN (0, 1) AND d.DiscountCode = 'EM'
        AND d.TransDate >= @StartDate AND d.TransDate < DateAdd(day, 1, @EndDate)
    GROUP BY p.EmpNum, p.EmployeeName,
        CASE WHEN @Kind = 1 THEN 0 ELSE d.DetailID END,
        CASE WHEN @Kind = 1 THEN '' ELSE d.IDNum END,
        CASE WHEN @Kind = 1 THEN '' ELSE IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') END,
        CASE WHEN @Kind = 1 THEN '' ELSE d.ControlNum END,
        CASE WHEN @Kind = 1 THEN '' ELSE IsNull(d.Description, '') END,
        CASE WHEN @Kind = 1 THEN NULL ELSE d.TransDate END
    UNION ALL
    SELECT '', '', d.IDNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''),
        CASE WHEN d.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END,
        d.ControlNum, IsNull(d.Description, ''), d.TransDate, NULL, NULL,
        IsNull(d.Amount, 0), IsNull(d.Discount, 0), 0, 0, 0
    FROM tbBillDiscountDetails d
    LEFT JOIN tbVelkMaster v ON v.IDNum = d.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE @Kind = 2 AND d.DiscountCode = 'EM'
        AND d.TransDate >= @StartDate AND d.TransDate < DateAdd(day, 1, @EndDate)
    UNION ALL
    SELECT IsNull(p.EmpNum, ''), IsNull(p.EmployeeName, ''), IsNull(p.IDNum, ''), IsNull(p.PatientName, ''), '', '', '',
        NULL, p.DateStart, p.DateEnd, 0, 0, IsNull(p.AmountGranted, 0), IsNull(p.Payments, 0), IsNull(p.Amortization, 0)
    FROM tbPayrollDeduct p
    WHERE @Kind = 3 AND p.DateStart >= @StartDate AND p.DateStart < DateAdd(day, 1, @EndDate)
    ) r
    ORDER BY r.EmployeeName, r.EmpNum, r.PatientType, r.PatientName, r.IDNum, r.ControlNum
END
