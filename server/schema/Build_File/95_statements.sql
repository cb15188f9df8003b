-- Build_File: the relative unit values of procedures and the peso value of one unit.
CREATE TABLE tbCoRUV (
    RUVCode varchar(10) NOT NULL PRIMARY KEY,
    RUVDescription varchar(100) NULL,
    RUV decimal(9,2) NULL,
    ConversionFactor money NULL
)
