-- The unpaid bills set aside for interest charging, one set per clerk (employee code):
-- each admission or visit with its patient, balance and whether it is included ("Y").
CREATE TABLE tbVelkUnpaidBills (
    EmployeeCode varchar(20) NOT NULL,
    HospNum varchar(8) NULL,
    IDNum varchar(10) NULL,
    PxName varchar(120) NULL,
    Amount money NULL,
    Include varchar(1) NULL
)

CREATE INDEX ixVelkUnpaidBills_EmployeeCode ON tbVelkUnpaidBills (EmployeeCode)
