-- Build_File: the code files that the patient master's look-ups read besides the
-- nationalities and religions: civil statuses and the nursing stations.

CREATE TABLE tbCoCivilStatus (
    CivilStatusID varchar(1) NOT NULL PRIMARY KEY,
    CivilStatus varchar(30) NULL
)

CREATE TABLE tbCoStation (
    StationID varchar(10) NOT NULL PRIMARY KEY,
    Station varchar(100) NULL
)
