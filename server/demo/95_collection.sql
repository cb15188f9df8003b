-- Credit and collection: the two fuller promissory notes of the demo (admissions 26006 and
-- 26010) with their amounts, deductions, schedule, staff and makers' details, and remarks
-- on the co-makers.
UPDATE Billing..tbVelkPromisory SET Remarks = 'PATIENT TO SETTLE IN THREE MONTHLY INSTALLMENTS', Collateral = 'POSTDATED CHECKS',
    InterestRate = 0, HospBill = 7886.00, ProfFee = 3500.00, ARBalance = 11386.00, loa = 0, loaPF = 0, CreditCard = 0, MBF = 0,
    deduction = 0, Guarantee1 = 0, Guarantee2 = 0, Guarantee3 = 0, Guarantee4 = 0,
    Add1 = '', Add2 = '', Add3 = '', Add4 = '', Add5 = '', Add6 = '', Addval1 = 0, Addval2 = 0, Addval3 = 0, Addval4 = 0, Addval5 = 0, Addval6 = 0,
    Description1 = 'FIRST INSTALLMENT', Description2 = 'SECOND INSTALLMENT', Description3 = 'THIRD INSTALLMENT',
    Description4 = '', Description5 = '', Description6 = '', Description7 = '',
    SAmount1 = 3800.00, SAmount2 = 3800.00, SAmount3 = 3786.00, SAmount4 = 0, SAmount5 = 0, SAmount6 = 0, SAmount7 = 0,
    Sdate1 = '04/18/2026', Sdate2 = '05/18/2026', Sdate3 = '06/18/2026', Sdate4 = '03/18/2026', Sdate5 = '03/18/2026',
    Sdate6 = '03/18/2026', Sdate7 = '03/18/2026',
    ApprovedBy = 'LUZ DIMAANO', AdmittingStaff = 'ROSA AQUINO', BillingStaff = 'BEN LUNA', ReceivableStaff = 'ANA REYES',
    MakerName = 'DELA CRUZ, TERESITA LOPEZ', MakerAddress = '12 MABINI ST. 4217', MakerTelNo = '0918-555-2002',
    CoMakerName = 'BAUTISTA, RICARDO SANTOS', CoMakerAddress = '14 MAHOGANY ST. 4217', CoMakerTelNo = '0918-555-2001',
    TCT = 0, RCM = 0, CHM = 0, PostDated = 1, Others = 0
WHERE IDNum = '26006'

UPDATE Billing..tbVelkPromisory SET Remarks = 'GUARANTEED BY THE CITY GOVERNMENT', Collateral = 'NONE', InterestRate = 0,
    HospBill = 10810.00, ProfFee = 2500.00, ARBalance = 13310.00, loa = 0, loaPF = 0, CreditCard = 0, MBF = 0, deduction = 0,
    Guarantee1 = 0, Guarantee2 = 0, Guarantee3 = 5000.00, Guarantee4 = 0,
    Add1 = '', Add2 = '', Add3 = '', Add4 = '', Add5 = '', Add6 = '', Addval1 = 0, Addval2 = 0, Addval3 = 0, Addval4 = 0, Addval5 = 0, Addval6 = 0,
    Description1 = 'FULL PAYMENT', Description2 = '', Description3 = '', Description4 = '', Description5 = '', Description6 = '',
    Description7 = '', SAmount1 = 8310.00, SAmount2 = 0, SAmount3 = 0, SAmount4 = 0, SAmount5 = 0, SAmount6 = 0, SAmount7 = 0,
    Sdate1 = '08/07/2026', Sdate2 = '05/07/2026', Sdate3 = '05/07/2026', Sdate4 = '05/07/2026', Sdate5 = '05/07/2026',
    Sdate6 = '05/07/2026', Sdate7 = '05/07/2026',
    ApprovedBy = 'LUZ DIMAANO', AdmittingStaff = 'ROSA AQUINO', BillingStaff = 'BEN LUNA', ReceivableStaff = 'ANA REYES',
    MakerName = '', MakerAddress = '', MakerTelNo = '',
    CoMakerName = 'BAUTISTA, RICARDO SANTOS', CoMakerAddress = '14 MAHOGANY ST. 4217', CoMakerTelNo = '0918-555-2001'
WHERE IDNum = '26010'

UPDATE Billing..tbVelkCoMaker SET Remarks = 'RELIABLE PAYER' WHERE Code = 'CM0001'
UPDATE Billing..tbVelkCoMaker SET Remarks = 'CALL BEFORE NOON' WHERE Code = 'CM0003'
