#pragma once
// The ledger's signed-in clerk and rows, with credit and collection registered as in the
// program, the billing and code look-up components connected, the co-maker file and a
// doctor, and helpers to open the promissory note and to read its saving statement.
#include "accounts/LedgerTestSupport.h"

#include "collection/RegisterCollection.h"
#include "collection/frmCoMakerEntry.h"
#include "collection/frmCollectors.h"
#include "collection/frmReminderLetter.h"
#include "collection/frmReportCollectorArea.h"
#include "collection/frmPromisory.h"
#include "collection/frmPromisoryNoteReport.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/report/ReportContent.h"
#include "shell/ReportOutput.h"
#include "shell/ctlGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTableWidget>
#include <QTextEdit>

namespace ar::test {

class CollectionTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        RegisterCollection();
        gCurDate = QStringLiteral("12/12/2026 10:00:00 AM");
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(db.connection()->ConnectionString());
        gCodeSearch = std::make_shared<clsCodeSearch>();
        gCodeSearch->Connection = db.connection();
        gCodeSearch->SearchMode = true;
        gCodeSearch->Initialize_Classes();
        db.Run(R"(
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D001', 'SANTIAGO', 'RAMON', 'L');
INSERT INTO Billing..tbVelkCoMaker (Code, LastName, FirstName, MiddleName, Street, ZipCode, TelNo, Relationship, EmployerName, EmployerAddress, EmployerTelNo, Remarks)
    VALUES ('CM0001', 'BAUTISTA', 'RICARDO', 'SANTOS', '14 MAHOGANY ST.', '4217', '0918-555-2001', 'BROTHER', 'LIPA FEEDMILLS INC.', 'MARAWOY', '756-1100', 'RELIABLE');
INSERT INTO Billing..tbVelkCoMaker (Code, LastName, FirstName, MiddleName, Street, ZipCode, TelNo, Relationship)
    VALUES ('CM0002', 'DELA CRUZ', 'TERESITA', NULL, '12 MABINI ST.', '4217', '0918-555-2002', 'SPOUSE');
)");
        db.ClearLog();
    }

    void TearDown() override {
        for (QWidget* w : std::initializer_list<QWidget*>{frmPromisory::existing(), frmCoMakerEntry::existing(),
                                                          frmPromisoryNoteReport::existing(), frmReminderLetter::existing(),
                                                          frmCollectors::existing(), frmSectionHeads::existing(),
                                                          frmReportCollectorArea::existing()}) {
            if (!w) continue;
            w->close();
            delete w;
        }
        frmPatientsLedger::RegisterPromissoryNoteWindow(nullptr);
        frmPatientsLedger::RegisterReminderLetterWindow(nullptr);
        LedgerTest::TearDown();
    }

    // Opens the note of the admission as the ledger hands it over (without the ledger), runs
    // `whileOpen` on the shown window.
    void openNote(const QString& admissionNumber, bool reprint, const std::function<void(frmPromisory&)>& whileOpen) {
        frmPromisory& note = frmPromisory::instance();
        note.AdmissionNumber = admissionNumber;
        note.HospNum = QStringLiteral("100001");
        note.PatientName = QStringLiteral("Mr. JUAN DELA CRUZ");
        note.Address = QStringLiteral("12 MABINI ST. POBLACION");
        note.TelNum = QStringLiteral("0917-555-1000");
        note.isReprint = reprint;
        note.isWithEmployeeAccount = false;
        note.ConfinementDate = QStringLiteral("01/05/2026 - 01/07/2026");
        note.cmdOptions[0]->setVisible(!reprint);
        note.cmdOptions[2]->setVisible(reprint);
        scripted->onModal(QStringLiteral("frmPromisory"), [whileOpen](QWidget* w) { whileOpen(*static_cast<frmPromisory*>(w)); });
        ui().showModal(&note);
    }

    // A stored note of admission 26001 with every column this test does not name left empty.
    void storeNote(const QString& columns, const QString& values, const QString& idNum = QStringLiteral("26001")) {
        db.Run("INSERT INTO Billing..tbVelkPromisory (IDNum, HospNum" + (columns.isEmpty() ? QString() : ", " + columns) +
               ") VALUES ('" + idNum + "', '100001'" + (values.isEmpty() ? QString() : ", " + values) + ")");
    }

    // The values of a procedure call, split at the commas outside apostrophes.
    static QStringList callValues(const QString& call) {
        const QString args = call.mid(call.indexOf(' ') + 1);
        QStringList values;
        QString current;
        bool quoted = false;
        for (const QChar c : args) {
            if (c == '\'') quoted = !quoted;
            if (c == ',' && !quoted) {
                values << current;
                current.clear();
            } else {
                current += c;
            }
        }
        values << current;
        return values;
    }

    // The statements sent that begin with `start`.
    QStringList sentStarting(const QString& start) {
        QStringList found;
        for (const QString& s : sent())
            if (s.startsWith(start, Qt::CaseInsensitive)) found << s;
        return found;
    }
};

}  // namespace ar::test
