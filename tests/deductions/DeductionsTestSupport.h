#pragma once
// A signed-in user on a fresh server with two employees' accounts, their patients'
// admissions with hospital bills, the billing component and a report folder; the clock
// and the sign-in date fixed.
#include "shell/ModTestFixture.h"

#include "platform/components/clsBilling.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Vb.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace ar::test {

class DeductionsTest : public SignedInTest {
protected:
    QTemporaryDir reports;

    void SetUp() override {
        SignedInTest::SetUp();
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(db.connection()->ConnectionString());
        gCompany = "Test Hospital";
        gAddress1 = "12 main st.";
        gClientName = "TEST";
        gReportViewerSize = "100";
        QDir(reports.path()).mkpath("REPORTS_TEST");
        gReportFolder = reports.filePath("REPORTS_TEST");
        setToday(QDate(2028, 1, 10));
        db.Run(R"(
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status, isEmployee, EmployeeID) VALUES
    ('EMP001', 'DELA ROSA, MARIO', 'E', 'A', 1, 'E1001'), ('EMP002', 'VILLANUEVA, LIZA', 'E', 'A', 1, 'E1002'),
    ('HMO001', 'MEDICARD', 'H', 'A', 0, NULL);
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES
    ('100001', 'DELA CRUZ', 'JUAN', 'SANTOS'), ('100002', 'REYES', 'ANA', 'LUNA');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, RoomID) VALUES ('27001', '100001', 'EMP001', 'W1'), ('27002', '100002', 'EMP002', 'W2');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum) VALUES ('P0000201', '100002', 'HMO001');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate) VALUES
    ('27001', '100001', 'I', 'EMP001', '01/02/2028'), ('27002', '100002', 'I', 'EMP002', '01/03/2028'),
    ('P0000201', '100002', 'O', 'HMO001', '01/04/2028');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('27001', 'LB', 152.5, 'D'), ('27002', 'XR', 1500, 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, Amount, DrCr) VALUES ('P0000201', 'US', 400, 'D');
)");
        db.ClearLog();
    }

    // "Today" of the server and of the sign-in.
    void setToday(const QDate& date) {
        vb::setClockOverride(QDateTime(date, QTime(9, 30)));
        gCurDate = date.toString("MM/dd/yyyy") + " 9:30:00 AM";
    }

    QStringList sent() {
        QStringList log = db.Log();
        db.ClearLog();
        return log;
    }

    // The messages shown, as "text|buttons|title" (no title when the box has none of its
    // own), and forgets them.
    QStringList shown() {
        QStringList out;
        for (const auto& m : scripted->messages())
            out << QString("%1|%2|%3").arg(m.text).arg(m.buttons).arg(m.title == scripted->appTitle() ? QString() : m.title);
        scripted->clearMessages();
        return out;
    }

    // A business-class pair (`boxes`: code, name) checked by `check`: a class on file (X,
    // EXECUTIVES) fills both boxes, one that is not empties them, refused in the sentence
    // these windows use for any code their look-up does not find.
    void expectBusinessClassCheck(const QList<QLineEdit*>& boxes, const std::function<bool()>& check) {
        boxes[0]->setText(" x");
        EXPECT_TRUE(check());
        EXPECT_EQ(boxes[0]->text() + "|" + boxes[1]->text(), "X|EXECUTIVES");
        boxes[0]->setText("ZZ");
        EXPECT_FALSE(check());
        EXPECT_EQ(boxes[0]->text() + "|" + boxes[1]->text(), "|");
        EXPECT_EQ(shown(), QStringList{"Account Code does not exist...|16|"});
    }

    // The next showing of a picker with a list takes the row whose column `column` reads
    // `text`, or leaves without a choice when `text` is empty.
    void pickInPicker(const QString& picker, int column, const QString& text) {
        scripted->onModal(picker, [column, text](QWidget* w) {
            auto* list = w->findChild<QTreeWidget*>("lvwDispWindow");
            auto* cancel = w->findChild<QPushButton*>("cmdCancel");
            auto* select = w->findChild<QPushButton*>("cmdSelect");
            if (text.isEmpty()) {
                QTest::mouseClick(cancel, Qt::LeftButton);
                return;
            }
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                if (list->topLevelItem(i)->text(column) == text) list->setCurrentItem(list->topLevelItem(i));
            QTest::mouseClick(select, Qt::LeftButton);
        });
    }

    static void typeEnter(QLineEdit* box, const QString& text) {
        if (!text.isNull()) {
            box->selectAll();
            QTest::keyClicks(box, text);
        }
        QTest::keyClick(box, Qt::Key_Return);
    }
};

}  // namespace ar::test
