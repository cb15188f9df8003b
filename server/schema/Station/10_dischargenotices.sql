-- Station: the nursing stations' own records.

-- The nurses' notice that an in-patient may go home, answered by billing: the billing clerk
-- who took it and its status ("1" answered).
CREATE TABLE tbNurseDischargeNotice (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    NoticeDate datetime NULL,
    Nurse varchar(20) NULL,
    BillingClerk varchar(20) NULL,
    Status varchar(1) NULL
)
