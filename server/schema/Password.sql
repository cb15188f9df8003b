-- Password: the users of the suite's programs.

-- Password holds a libsodium password hash (crypto_pwhash_str), never the password.
-- DepartmentID is the program the user works in ("7" receivables, "2" billing, "47"
-- cashier; "00" any program).
CREATE TABLE tbPasswordMain (
    EmployeeID varchar(20) NOT NULL PRIMARY KEY,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL,
    Password varchar(255) NULL,
    DepartmentID varchar(10) NULL,
    CanEditUserSettings bit NULL,
    Position varchar(50) NULL,
    Department varchar(50) NULL
)
