-- The first half of the demo month posted and remitted: the in-patients' cash fees and the
-- cash patients' fees of 1 to 15 November 2026, remitted to the doctors on 20 November.
EXEC Billing..sp_Velk_StampDisbursement '11/01/2026', '11/15/2026', '', '3', 'I'
EXEC Billing..sp_Velk_PostDoctorsReport '11/01/2026', '11/15/2026', 'DEMO', 'CC', 'I'
EXEC Billing..sp_Velk_StampDisbursement '11/01/2026', '11/15/2026', '', '3', 'C'
EXEC Billing..sp_Velk_PostDoctorsReport '11/01/2026', '11/15/2026', 'DEMO', 'CA', 'C'
UPDATE Billing..tbbillPostedDisbHeader SET RemittanceDate = '11/20/2026' WHERE DocNumber IN ('I261115CC', 'C261115CA')
INSERT INTO Billing..tbVelkRemittanceLog (Transdate, DocNum, RemittanceDate, UserID) VALUES ('11/18/2026 09:12', 'I261115CC', '11/20/2026', 'DEMO')
INSERT INTO Billing..tbVelkRemittanceLog (Transdate, DocNum, RemittanceDate, UserID) VALUES ('11/18/2026 09:13', 'C261115CA', '11/20/2026', 'DEMO')
