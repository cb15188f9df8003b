#pragma once
// Transaction entry headless: a signed-in clerk (E042) at site QTN on a fresh server with
// the billing, code look-up and patient components connected to it, a fixed clock
// (12/12/2026), and the rows the window reads:
//   - patient 100001 DELA CRUZ, JUAN SANTOS; admission 26001 in room 301 (class C) paid by
//     CO0101, a receivable with status "1"; visits P0000101 (HMO001, an HMO), P0000102
//     (CO0101) and P0000103 (an account without a company row);
//   - revenue codes of every kind: LB, XR and EL (examinations), RM (charge without items),
//     PH (with items), NW (items not said), MD (doctor's fee, payment-type "F"), PD (doctor's
//     payment, "S"), CP (company), FP (disbursement), PY (payment), FM (family transfer);
//   - items priced by rate class, doctor D001 with fee item 20 (700.00).
#include "shell/ModTestFixture.h"
#include "support/QtPrinting.h"

#include "lookups/frmLookupDocBill.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCodeSearch.h"
#include "shell/ctlGrid.h"
#include "transactions/frmTransactionEntry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <ostream>


namespace ar::test {

class TransactionTest : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        vb::setClockOverride(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
        gCurDate = QStringLiteral("12/12/2026 9:00:00 AM");
        gClientName = QStringLiteral("QTN");
        gEmployeeCode = QStringLiteral("E042");
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(db.connection()->ConnectionString());
        gCodeSearch = std::make_shared<clsCodeSearch>();
        gCodeSearch->Connection = db.connection();
        gCodeSearch->Initialize_Classes();
        addPatient("100001", "DELA CRUZ ", "JUAN", "SANTOS");
        db.Run(R"(
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status) VALUES ('CO0101', 'BATANGAS POWER CORP.', 'C', 'A');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status) VALUES ('HMO001', 'MEDICARD', 'H', 'A');
INSERT INTO Build_File..tbCoRoom (RoomID, RoomRate, RoomClassID, Status) VALUES ('301', 4500, 'C', 'A');
INSERT INTO Build_File..tbCoRoom (RoomID, RoomRate, RoomClassID, Status) VALUES ('101', 1500, 'A', 'A');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, AccountNum, RoomID) VALUES ('26001', '100001', '01/05/2026', 'CO0101', '301');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AccountStatus) VALUES ('26001', '100001', 'I', 'CO0101', '1');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES ('P0000101', '100001', '02/02/2026', 'HMO001');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES ('P0000102', '100001', '02/03/2026', 'CO0101');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES ('P0000103', '100001', '02/04/2026', 'ZZ9999');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AccountStatus) VALUES ('P0000101', '100001', 'O', 'HMO001', '0');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, SearchInventory, LocationID, DrCr, LGRP, ARCode, ARAdjustCode) VALUES
    ('LB', 'LABORATORY', 'N', 0, 'LAB', 'D', 'H', 'ARLB', 'AJLB'),
    ('XR', 'X-RAY', 'N', 0, 'XRAY', 'D', 'H', 'ARXR', 'AJXR'),
    ('EL', 'ECG', 'N', 0, 'HEART', 'D', 'H', 'AREL', 'AJEL'),
    ('RM', 'ROOM AND BOARD', 'N', 0, '', 'D', 'H', 'ARRM', 'AJRM'),
    ('PH', 'PHARMACY', 'Y', 1, 'PHARM', 'D', 'H', 'ARPH', 'AJPH'),
    ('NW', 'NEW SERVICE', NULL, 0, '', 'D', 'H', 'ARNW', 'AJNW'),
    ('MD', 'PROFESSIONAL FEE', 'N', 0, '', 'P', 'F', 'ARMD', 'AJMD'),
    ('PD', 'DOCTOR''S PAYMENT', 'N', 0, '', 'P', 'S', 'ARPD', 'AJPD'),
    ('CP', 'CHARGE TO COMPANY', 'N', 0, '', 'C', 'T', 'ARCP', 'AJCP'),
    ('FP', 'FUND DISBURSEMENT', 'N', 0, '', 'D', 'D', 'ARFP', 'AJFP'),
    ('PY', 'PAYMENT', 'N', 0, '', 'C', 'P', 'ARPY', 'AJPY'),
    ('FM', 'TRANSFER TO FAMILY MEMBER', 'N', 0, '', 'C', 'T', 'ARFM', 'AJFM');
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES
    ('LB', 'LB001', 'COMPLETE BLOOD COUNT', 250, 255, 275, 280, 300, 305, 325, 125.456),
    ('LB', 'LB002', 'URINALYSIS', 120, 120, 130, 130, 140, 140, 150, 150),
    ('XR', 'XR001', 'CHEST PA', 450, 450, 480, 480, 500, 500, 520, 520);
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES
    ('LB', 'LBX01', 'BLOOD TYPING', 150, 150, 160, 160, 170, 170, 180, 180),
    ('EL', 'EL001', '12-LEAD ECG', 350, 375, 400, 425, 450, 475, 500, 525),
    ('PH', 'PH001', 'PARACETAMOL TAB', 5, 5, 6, 6, 7, 7, 8, 8),
    ('PH', 'PH002', 'IV FLUID', 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D001', 'SANTIAGO', 'RAMON', 'L');
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D002', 'AQUINO', 'TERESA', 'M');
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (20, 'D001', 'CONSULTATION', 700);
)");
        db.ClearLog();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        if (frmTransactionEntry* w = frmTransactionEntry::existing()) {
            w->close();
            delete w;
        }
        SignedInTest::TearDown();
    }

    // The window loaded for the admission, as its openers leave it (not shown).
    frmTransactionEntry& load(const QString& admission, const QString& hospNum = "100001",
                              const QString& formType = "Transaction Entry") {
        frmTransactionEntry& w = frmTransactionEntry::instance();
        w.HospNum(hospNum);
        w.AdmissionNumber(admission);
        w.FormType(formType);
        w.Form_Load();
        return w;
    }

    // Enter pressed in the editor of the current cell holding `text`, the editor placed
    // there first as the grid does on arriving.
    static ChargeLineGrid::Outcome enter(ChargeLineGrid& lines, const QString& text) {
        lines.PlaceEditor();
        return lines.Enter(text);
    }

    // Enters the texts one after the other from the current cell.
    static void enterAll(ChargeLineGrid& lines, const QStringList& texts) {
        for (const QString& t : texts) enter(lines, t);
    }

    // A line whose Dept. Code was checked on `row`, then the other cells as given.
    static void line(ChargeLineGrid& lines, int row, const QString& dept, const QString& item, const QString& doc,
                     const QString& quantity, const QString& amount) {
        lines.Row = row;
        lines.Col = colDeptCode;
        ASSERT_EQ(lines.Enter(dept), ChargeLineGrid::Outcome::Moved) << dept.toStdString();
        lines.SetText(row, colItemCode, item);
        lines.SetText(row, colDocNum, doc);
        lines.SetText(row, colQuantity, quantity);
        lines.SetText(row, colAmount, amount);
    }

    QStringList sent() {
        QStringList log = db.Log();
        db.ClearLog();
        return log;
    }

    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : scripted->messages()) texts << m.text;
        return texts;
    }

    QStringList sentLike(const QString& start) {
        QStringList found;
        for (const QString& s : db.Log())
            if (s.startsWith(start, Qt::CaseInsensitive)) found << s;
        return found;
    }
};

}  // namespace ar::test
