-- Doctors' specialisations, whose codes the doctor build file carries (up to three per doctor).
CREATE TABLE tbCoSpecialization (
    SpecializationID varchar(4) NOT NULL PRIMARY KEY,
    Specialization varchar(100) NULL
)

CREATE INDEX ixCoSpecialization_Name ON tbCoSpecialization (Specialization)
