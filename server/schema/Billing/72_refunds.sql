-- Billing: refund vouchers that give a patient the excess of a paid account back, their
-- number counter, the doctors' withholding rates they use and the descriptions of special
-- procedures.

-- The counter of refund-voucher numbers: one row, the last number issued.
CREATE TABLE tbBillRefundVoucherNumber (
    LastRVNum int NULL
)

-- Refund vouchers. RefundAmount is what the patient gets back (the amount less the tax
-- withheld from a doctor); RefundType is the letter "A" to "H".
CREATE TABLE tbBillRefundVoucher (
    VoucherNum varchar(12) NOT NULL PRIMARY KEY,
    IDNum varchar(10) NULL,
    HospNum varchar(8) NULL,
    RefundAmount money NULL,
    RefundType varchar(1) NULL,
    DoctorCode varchar(20) NULL,
    AccountNum varchar(20) NULL,
    WithholdingTax money NULL,
    Recipient varchar(30) NULL,
    Relationship varchar(30) NULL,
    UserID varchar(20) NULL,
    TransDate datetime NULL
)

CREATE INDEX ixBillRefundVoucher_AccountNum ON tbBillRefundVoucher (AccountNum)

-- The rate of tax withheld from a doctor's fee, as a fraction of the amount (0.10).
CREATE TABLE tbBillDoctorWithHolding (
    DoctorID varchar(20) NOT NULL PRIMARY KEY,
    WithHoldTax float NULL
)

-- The written description of a special procedure or material posted to an admission, by
-- the line's reference number and revenue code.
CREATE TABLE tbBillSpecialProcedureSpecification (
    SpecificationID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NULL,
    RefNum varchar(20) NULL,
    Specification varchar(255) NULL,
    RevenueID varchar(5) NULL,
    Amount money NULL,
    RequestNum varchar(20) NULL,
    TransDate datetime NULL
)

CREATE INDEX ixBillSpecialProcedureSpecification_IDNum ON tbBillSpecialProcedureSpecification (IDNum)
