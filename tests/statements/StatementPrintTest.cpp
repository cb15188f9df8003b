// The statement's print command: the detail layouts' files, values and subreports, the
// value lists, the saving of footer lines, and its failures.
#include "StatementTestSupport.h"

#include "platform/vb/Vb.h"
#include "statements/StatementLayouts.h"

namespace ar::test {
namespace {

using Soa = frmStatementOfAccountOptions;

// ---------------------------------------------------------------------------------------
// The value lists, as a pure function of the window's values

StatementValues sampleValues() {
    // accountChoice is left unset here, so entries 1 and 5 of a list built from these values hold
    // the paying account's number and name.
    StatementValues v;
    v.admissionNumber = "26001";
    v.hospNum = "100001";
    v.payingAccountNum = "CO0101";
    v.payingAccountName = "BATANGAS POWER CORP.";
    v.creditLine = 15000.5;
    v.patientAge = "0";
    v.letterHead = "Y";
    // The slots count from 0 and the texts from 1, so footers[0] is " F1 " and footers[14] is "
    // F15 ". The blanks on both sides make any trimming show up in a comparison.
    for (int i = 0; i < 15; ++i) v.footers[size_t(i)] = QString(" F%1 ").arg(i + 1);
    return v;
}

// The footers are not in one run: 1 to 8 stand at 16 to 23, 9 and 10 at 27 and 28, and 11 to 15 at
// 30 to 34. The credit line at 26 and the age at 29 stand between them. The position is all that
// identifies a value, so an entry added or dropped shifts those after it.
TEST(StatementParameterList, ConfinementListHas35EntriesWithTheFootersInTheirPlaces) {
    const QVariantList list = StatementParameterList(sampleValues(), false);
    ASSERT_EQ(list.size(), 35);
    EXPECT_EQ(list[1], "CO0101");
    EXPECT_EQ(list[5], "BATANGAS POWER CORP.");
    EXPECT_EQ(list[16], " F1 ") << "untrimmed";
    EXPECT_EQ(list[23], " F8 ");
    EXPECT_EQ(list[26].typeId(), QMetaType::Double);
    EXPECT_EQ(list[26].toDouble(), 15000.5);
    EXPECT_EQ(list[27], " F9 ");
    EXPECT_EQ(list[28], " F10 ");
    EXPECT_EQ(list[29], "0");
    EXPECT_EQ(list[30], " F11 ");
    EXPECT_EQ(list[34], " F15 ");
    // Entries that were never set must still be strings: an invalid QVariant has another type id
    // and would fail here, with its position printed.
    for (int i = 0; i < list.size(); ++i)
        if (i != 26) EXPECT_EQ(list[i].typeId(), QMetaType::QString) << i;
}

// The flag goes in between the age and footer 11, so entries up to 29 keep their places and the
// last five footers move up by one: F11 from 30 to 31, F15 from 34 to 35.
TEST(StatementParameterList, CompleteListCarriesTheLetterHeadAt30) {
    const QVariantList list = StatementParameterList(sampleValues(), true);
    ASSERT_EQ(list.size(), 36);
    EXPECT_EQ(list[29], "0");
    EXPECT_EQ(list[30], "Y");
    EXPECT_EQ(list[31], " F11 ");
    EXPECT_EQ(list[35], " F15 ");
}

// Choosing an account changes only what the main report is told: its number is emptied and its
// name replaced. The subreports get their own two-entry list, which doesn't follow the choice.
TEST(StatementParameterList, AChosenAccountEmptiesEntryOneAndNamesEntryFive) {
    StatementValues v = sampleValues();
    v.accountChoice = "MEDICARD";
    const QVariantList list = StatementParameterList(v, false);
    EXPECT_EQ(list[1], QString());
    EXPECT_EQ(list[5], "MEDICARD");
    EXPECT_EQ(StatementSubreportList(v), QVariantList({"26001", "CO0101"})) << "the subreports keep the paying account";
}

TEST(StatementLayoutTable, NineteenLayoutsInOrderWithTheirTwins) {
    // An index equal to the position lets an option's number be used directly as the table's
    // subscript.
    for (int i = 0; i < kStatementLayoutCount; ++i) EXPECT_EQ(kStatementLayouts[size_t(i)].index, i);
    // The number's leading P selects the visit file: P0000101 gives the OPD_ name, 26001 the plain
    // one.
    EXPECT_EQ(StatementReportFile(kStatementLayouts[0], "R", "P0000101"), "R\\OPD_SOADetailed.rpt");
    EXPECT_EQ(StatementReportFile(kStatementLayouts[0], "R", "26001"), "R\\SOADetailed.rpt");
    // Layout 8 has one file for both kinds of patient, so a P number doesn't lead to an OPD_ name
    // here.
    EXPECT_EQ(StatementReportFile(kStatementLayouts[8], "R", "P0000101"), "R\\SOA_CompleteByUser.rpt");
    for (int i : {10, 14, 15, 16, 17})
        EXPECT_EQ(StatementReportFile(kStatementLayouts[size_t(i)], "R", "P1"), StatementReportFile(kStatementLayouts[size_t(i)], "R", "1"));
}

// ---------------------------------------------------------------------------------------
// The nine detail layouts, for an admission and a visit

struct LayoutCase {
    // The position of the radio button in optOptions, which is also the layout's number in the
    // test's name.
    int option;
    const char* admissionFile;
    const char* visitFile;
    // 35 for the confinement list, 36 for the complete one with the letter head flag at entry 30.
    int listSize;
    bool subreports;
    bool groupTree;
};

// The parameter pairs a layout with a flag: true opens the window for a visit, false for an
// admission.
class StatementLayouts : public StatementTest, public ::testing::WithParamInterface<std::tuple<LayoutCase, bool>> {};

TEST_P(StatementLayouts, ViewOpensTheLayoutsFileWithItsValuesAndSubreports) {
    const auto& [c, visit] = GetParam();
    const QString admission = visit ? "P0000101" : "26001";
    Soa& soa = openStatement("100001", admission);
    soa.optOptions[size_t(c.option)]->setChecked(true);
    forgetPrinted();
    // In cmdOptions, 0 prints, 1 cancels and 2 opens the viewer.
    soa.cmdOptions[2]->click();
    // This has to stop the test, since statements[0] is read next. The last message box is printed
    // because it may tell why no report was shown.
    ASSERT_EQ(statements.size(), 1) << scripted->lastMessage().text.toStdString();
    const ShownStatement& s = statements[0];
    EXPECT_EQ(s.file, gReportFolder + "\\" + (visit ? c.visitFile : c.admissionFile));
    EXPECT_EQ(s.values.size(), c.listSize);
    EXPECT_EQ(s.values[0], admission);
    // The visit and the admission have different paying accounts and rooms, so values taken from
    // the wrong record would be noticed.
    EXPECT_EQ(s.values[1], visit ? "HMO001" : "CO0101");
    EXPECT_EQ(s.values[9], visit ? "OPD" : "301");
    EXPECT_EQ(s.values[26].typeId(), QMetaType::Double);
    EXPECT_EQ(s.values[29], "0");
    // Only the longer list has the flag at 30; in the shorter one that entry is footer 11. The
    // flag is "N" here without a question being answered.
    if (c.listSize == 36) EXPECT_EQ(s.values[30], "N");
    EXPECT_EQ(s.groupTree, c.groupTree);
    if (c.subreports) {
        const QVariantList sub{admission, visit ? "HMO001" : "CO0101"};
        EXPECT_EQ(s.subreports.value("HospitalBill"), sub);
        EXPECT_EQ(s.subreports.value("MedicalFee"), sub);
    } else {
        EXPECT_TRUE(s.subreports.isEmpty());
    }
    EXPECT_FALSE(printed());

    // Print sends the same report to the printer without a viewer.
    soa.cmdOptions[0]->click();
    // The count still being 1 shows that the second press opened no viewer; the one entry is from
    // the View press above.
    EXPECT_EQ(statements.size(), 1);
    EXPECT_TRUE(printed());
    EXPECT_TRUE(soa.isVisible());
}

// Only layouts 0 and 6 take subreports, and only 8, 9 and 11 show the group tree. Layout 8 names
// the same file twice because it has no separate visit file.
const LayoutCase kLayoutCases[] = {
    {0, "SOADetailed.rpt", "OPD_SOADetailed.rpt", 35, true, false},
    {2, "SOA_ConfinementDepartmental.rpt", "OPD_SOA_ConfinementDepartmental.rpt", 35, false, false},
    {3, "SOA_ConfinementByUser.rpt", "OPD_SOA_ConfinementByUser.rpt", 35, false, false},
    {6, "SOACompleteDetailed.rpt", "OPD_SOACompleteDetailed.rpt", 36, true, false},
    {8, "SOA_CompleteByUser.rpt", "SOA_CompleteByUser.rpt", 36, false, true},
    {9, "SOA_CompleteDepartmental.rpt", "OPD_SOA_CompleteDepartmental.rpt", 36, false, true},
    {11, "SOACompleteByDate.rpt", "OPD_SOACompleteByDate.rpt", 36, false, true},
    {12, "SOA_CompleteChargeslip.rpt", "OPD_SOA_CompleteChargeslip.rpt", 36, false, false},
    {13, "SOA_ConfinementChargeslip.rpt", "OPD_SOA_ConfinementChargeslip.rpt", 35, false, false},
};

// Nine layouts times the two flag values give 18 tests.
INSTANTIATE_TEST_SUITE_P(Cases, StatementLayouts, ::testing::Combine(::testing::ValuesIn(kLayoutCases), ::testing::Bool()),
                         [](const auto& info) {
                             // The names must be unique and made of letters and digits, for
                             // example Layout0Admission and Layout0Visit.
                             return "Layout" + std::to_string(std::get<0>(info.param).option) +
                                    (std::get<1>(info.param) ? "Visit" : "Admission");
                         });

TEST_F(StatementTest, TheReportsBuildTheirRowsAndGroups) {
    db.Run("INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, UserID, TransDate, DrCr) VALUES "
           "('26001', '100001', 'C1AR', 'PH', 'PARACETAMOL', 45, 'CLERK1', '01/06/2026', 'D')");
    Soa& soa = openStatement("100001", "26001");
    for (int option : {6, 9}) {
        soa.optOptions[size_t(option)]->setChecked(true);
        // The checks are set up before the press because the viewer is modal: click() returns only
        // after it has closed, and the content is examined while it is open.
        scripted->onModal("frmReportViewervbModal", [&](QWidget*) {
            const report::Content& content = gReport->Content();
            EXPECT_FALSE(content.title.isEmpty());
            EXPECT_GT(content.recordCount, 0);
            if (option == 6) EXPECT_EQ(content.subreports.size(), 2u);
        });
        soa.cmdOptions[2]->click();
        EXPECT_EQ(scripted->messages().size(), 0) << scripted->lastMessage().text.toStdString();
    }
}

TEST_F(StatementTest, NoOptionSelectedPrintsTheFirstLayout) {
    Soa& soa = openStatement("100001", "26001");
    // Qt refuses to uncheck the selected button of an exclusive group, so exclusivity is lifted
    // while the buttons are cleared and then restored.
    soa.optOptionsGroup->setExclusive(false);
    for (QRadioButton* option : soa.optOptions) option->setChecked(false);
    soa.optOptionsGroup->setExclusive(true);
    soa.cmdOptions[2]->click();
    ASSERT_EQ(statements.size(), 1);
    EXPECT_TRUE(statements[0].file.endsWith("\\SOADetailed.rpt"));
}

TEST_F(StatementTest, TheChosenAccountGoesIntoTheValues) {
    db.Run("UPDATE Patient_Data..tbPatient SET isMultiple = 1, Age = 0 WHERE IDNum = '26001'");
    Soa& soa = frmStatementOfAccountOptions::instance();
    // Both companies are given before the window opens, and the second is then picked by its place
    // in the list: index 1 is MEDICARD.
    soa.PrimaryCompany("BATANGAS POWER CORP.");
    soa.Company2("MEDICARD");
    openStatement("100001", "26001");
    soa.cboAccount->setCurrentIndex(1);
    soa.optOptions[6]->setChecked(true);
    soa.cmdOptions[2]->click();
    ASSERT_EQ(statements.size(), 1);
    EXPECT_EQ(statements[0].values[1], QString());
    EXPECT_EQ(statements[0].values[5], "MEDICARD");
    EXPECT_EQ(statements[0].values[29], "0");
    EXPECT_EQ(statements[0].subreports.value("HospitalBill"), QVariantList({"26001", "CO0101"}));
}

TEST_F(StatementTest, AgeRemarksAndCreditLineAreReadAtEachPress) {
    db.Run("UPDATE Patient_Data..tbPatient SET Age = 46 WHERE IDNum = '26001'");
    db.Run("UPDATE Patient_Data..tbPatient2 SET CreditLine = 12500 WHERE IDNum = '26001'");
    // The admission's age (46) and the patient's (31) differ on purpose, so the result tells which
    // table was read.
    db.Run("UPDATE Patient_Data..tbMaster SET Age = 31 WHERE HospNum = '100001'");
    Soa& soa = openStatement("100001", "26001");
    soa.cmdOptions[2]->click();
    EXPECT_EQ(soa.PatientAge, "46");
    EXPECT_EQ(soa.AdmissionRemarks, "FOR FOLLOW-UP");
    EXPECT_EQ(soa.CreditLineText, "12,500.00");
    EXPECT_EQ(soa.PreparerName, gCurrentUser->employeename());

    soa.close();
    openStatement("100001", "P0000101");
    // Discards the statements recorded so far, so that the loop below sees only those of the
    // visit's press.
    sent();
    soa.cmdOptions[2]->click();
    EXPECT_EQ(soa.PatientAge, "31") << "a visit's age is the patient's";
    EXPECT_EQ(soa.AdmissionRemarks, QString());
    for (const QString& s : sent()) {
        EXPECT_FALSE(s.contains("tbPatient2", Qt::CaseInsensitive)) << s.toStdString();
        // The word after the table name keeps this from matching tbPatient2, which has its own
        // check above.
        EXPECT_FALSE(s.contains("tbPatient where", Qt::CaseInsensitive)) << s.toStdString();
    }
}

// An admission registered without the age states the patient's recorded age, or the years
// since the birth date; with neither it stays 0.
TEST_F(StatementTest, AnAdmissionWithoutItsAgeStatesThePatients) {
    const int born = vb::Date().year() - 40;
    struct Case {
        const char* masterAge;
        QString birthDate;
        const char* age;
    };
    // The third case is born on 31 December, 41 calendar years back. Until that day comes round
    // the birthday is still ahead, so the age is 41 - 1 = 40; on 31 December itself it is 41. A 1
    // January birthday has passed on any day, so the second case is simply 40.
    const Case cases[] = {{"31", QString(), "31"},
                          {"NULL", QString("01/01/%1").arg(born), "40"},
                          {"NULL", QString("12/31/%1").arg(born - 1), vb::Date().month() == 12 && vb::Date().day() == 31 ? "41" : "40"},
                          {"NULL", QString(), "0"}};
    for (const Case& c : cases) {
        db.Run("UPDATE Patient_Data..tbPatient SET Age = NULL WHERE IDNum = '26001'");
        // The age goes in unquoted so that the text NULL becomes a real SQL NULL; the birth date
        // gets its quotes only when there is one.
        db.Run(QString("UPDATE Patient_Data..tbMaster SET Age = %1, BirthDate = %2 WHERE HospNum = '100001'")
                   .arg(c.masterAge, c.birthDate.isEmpty() ? QString("NULL") : "'" + c.birthDate + "'"));
        Soa& soa = openStatement("100001", "26001");
        soa.cmdOptions[2]->click();
        EXPECT_EQ(soa.PatientAge, c.age) << c.masterAge << " " << c.birthDate.toStdString();
        soa.close();
    }
}

TEST_F(StatementTest, LetterHeadIsAskedAtRVWForTheDetailLayouts) {
    gClientName = "RVW";
    Soa& soa = openStatement("100001", "26001");
    // The answer is queued before the press, since the question comes up inside click().
    scripted->pushAnswer(vbYes);
    soa.optOptions[6]->setChecked(true);
    soa.cmdOptions[2]->click();
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->messages()[0].text, "Are you using paper with letter head?");
    // The second button is the default, so pressing Enter without reading answers No.
    EXPECT_EQ(scripted->messages()[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    ASSERT_EQ(statements.size(), 1);
    EXPECT_EQ(statements[0].values[30], "Y");

    // Asked for a list without the flag too; not for the PHIC summary, which asks only
    // about its footer.
    soa.optOptions[0]->setChecked(true);
    soa.cmdOptions[2]->click();
    EXPECT_EQ(scripted->messages().size(), 2);
    soa.optOptions[16]->setChecked(true);
    soa.cmdOptions[2]->click();
    // The messages add up over the three presses. Exactly three means the last press asked one
    // question, and the text below shows it was the footer's.
    ASSERT_EQ(scripted->messages().size(), 3);
    EXPECT_EQ(scripted->messages()[2].text, "Do you want to include the FOOTER (Remarks) in the Print-out?");
}

// ---------------------------------------------------------------------------------------
// Footer lines: saving

TEST_F(StatementTest, ChangedFooterLinesAreSavedInOrderBeforeTheReportAtEveryPrint) {
    db.Run("INSERT INTO tbVelkSOAFooter (IDNum, LineNum, Footer, UserID) VALUES ('26001', 3, 'KEEP', 'DEMO')");
    Soa& soa = openStatement("100001", "26001");
    soa.txtFooter[14]->setText("LAST LINE");
    soa.txtFooter[1]->setText("SECOND LINE ");
    soa.txtFooter[2]->setText("  KEEP ");  // blanks only: not sent
    sent();
    soa.cmdOptions[2]->click();
    // The window counts its lines from 0 and the procedure from 1: txtFooter[1] is saved as '2'.
    // The saved text loses its trailing blank.
    EXPECT_EQ(footerUpdates(), QStringList({"Billing..sp_VELK_UpdateFooterNew '26001','SECOND LINE','CLERK1','2'",
                                            "Billing..sp_VELK_UpdateFooterNew '26001','LAST LINE','CLERK1','15'"}));
    ASSERT_EQ(statements.size(), 1);
    EXPECT_EQ(statements[0].values[17], "SECOND LINE ") << "the report takes the text as typed";
    EXPECT_EQ(statements[0].values[18], "  KEEP ");
    EXPECT_EQ(db.Scalar("SELECT Footer FROM tbVelkSOAFooter WHERE IDNum = '26001' AND LineNum = 15"), "LAST LINE");

    // A line is compared with what was loaded: printed again, the changed lines are sent
    // again, with the clerk who prints.
    soa.cmdOptions[2]->click();
    EXPECT_EQ(footerUpdates(), QStringList({"Billing..sp_VELK_UpdateFooterNew '26001','SECOND LINE','CLERK1','2'",
                                            "Billing..sp_VELK_UpdateFooterNew '26001','LAST LINE','CLERK1','15'"}));
    EXPECT_EQ(db.Count("tbVelkSOAFooter WHERE IDNum = '26001'"), 3);
}

TEST_F(StatementTest, AFooterLineKeepsEveryTypedCharacterButTheApostropheUpToWhatIsStored) {
    Soa& soa = openStatement("100001", "26001");
    QLineEdit* line = soa.txtFooter[0];
    line->setFocus();
    QTest::keyClicks(line, "c/o o'neil");
    EXPECT_EQ(line->text(), "C/O ONEIL") << "upper case, the apostrophe refused";
    EXPECT_EQ(line->maxLength(), 255);
    // 254 letters and an apostrophe make exactly 255, the most a line holds. setText() puts the
    // apostrophe in, although typing one is refused.
    const QString full = QString(254, u'A') + "'";
    soa.txtFooter[1]->setText(full);
    // What the line cannot hold is refused with a word, typed or pasted.
    const QString limit = "Footer line %1 holds at most 255 characters.";
    soa.txtFooter[1]->setFocus();
    // Moves the cursor to the end without selecting. With text selected, the typed letter would
    // replace it and the limit would not be reached.
    soa.txtFooter[1]->end(false);
    QTest::keyClicks(soa.txtFooter[1], "x");
    EXPECT_EQ(scripted->lastMessage().text, limit.arg(2));
    EXPECT_EQ(soa.txtFooter[1]->text(), full);
    scripted->clearMessages();
    // Stands for a paste: of the 300 characters the first 255 are kept and the rest is reported.
    soa.txtFooter[2]->insert(QString(300, u'B'));
    EXPECT_EQ(scripted->lastMessage().text, limit.arg(3));
    EXPECT_EQ(soa.txtFooter[2]->text(), QString(255, u'B'));
    soa.txtFooter[2]->clear();
    sent();
    soa.cmdOptions[2]->click();
    EXPECT_EQ(footerUpdates().value(0), "Billing..sp_VELK_UpdateFooterNew '26001','C/O ONEIL','CLERK1','1'");
    EXPECT_EQ(db.Scalar("SELECT Footer FROM tbVelkSOAFooter WHERE IDNum = '26001' AND LineNum = 1"), "C/O ONEIL");
    EXPECT_EQ(db.Scalar("SELECT Footer FROM tbVelkSOAFooter WHERE IDNum = '26001' AND LineNum = 2"), full) << "stored whole";
}

TEST_F(StatementTest, CancelSavesNoFooterLine) {
    Soa& soa = openStatement("100001", "26001");
    soa.txtFooter[0]->setText("NOT SAVED");
    sent();
    soa.cmdOptions[1]->click();
    EXPECT_FALSE(soa.isVisible());
    EXPECT_TRUE(footerUpdates().isEmpty());
    EXPECT_EQ(db.Count("tbVelkSOAFooter"), 0);
}

TEST_F(StatementTest, AFailingFooterUpdateSavesNoneAndPrintsNothing) {
    Soa& soa = openStatement("100001", "26001");
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db.server().Handle(),
                           "CREATE TRIGGER Billing.trNoLine15 BEFORE INSERT ON tbVelkSOAFooter WHEN NEW.LineNum = 15 "
                           "BEGIN SELECT RAISE(ABORT, 'line 15 refused'); END",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << error;
    soa.txtFooter[1]->setText("SECOND");
    soa.txtFooter[14]->setText("FIFTEENTH");
    forgetPrinted();
    soa.cmdOptions[0]->click();
    EXPECT_EQ(db.Count("tbVelkSOAFooter"), 0);
    EXPECT_FALSE(printed());
    EXPECT_TRUE(statements.isEmpty());
    EXPECT_TRUE(scripted->lastMessage().text.contains("line 15 refused")) << scripted->lastMessage().text.toStdString();
    // The failure must leave the window usable: the hourglass is off and the window still open, so
    // the clerk can try again.
    EXPECT_FALSE(scripted->hourglassOn());
    EXPECT_TRUE(soa.isVisible());
}

TEST_F(StatementTest, PastedApostrophesAreSavedAsText) {
    Soa& soa = openStatement("100001", "26001");
    // setText() bypasses the refusal of typed apostrophes. If the first one ended the SQL literal,
    // the rest would run as a command; reading the same text back shows that it stayed data.
    soa.txtFooter[0]->setText("O'BRIEN'); DELETE FROM tbVelkSOAFooter; --");
    soa.cmdOptions[2]->click();
    EXPECT_EQ(db.Scalar("SELECT Footer FROM tbVelkSOAFooter WHERE LineNum = 1"), "O'BRIEN'); DELETE FROM tbVelkSOAFooter; --");
}

// ---------------------------------------------------------------------------------------
// Without a signatory row

TEST_F(StatementTest, WithoutAHeadRowCancelClosesAndPrintShowsTheFailure) {
    db.Run("DELETE FROM tbVelkARInfo");
    Soa& soa = openStatement("100001", "26001");
    soa.txtFooter[0]->setText("NOT SAVED");
    forgetPrinted();
    soa.cmdOptions[0]->click();
    soa.cmdOptions[2]->click();
    EXPECT_FALSE(printed());
    EXPECT_TRUE(statements.isEmpty());
    // One message for each press, Print and View. The failure also comes before any footer is
    // kept, as the empty table below shows.
    EXPECT_EQ(scripted->messages().size(), 2);
    EXPECT_EQ(db.Count("tbVelkSOAFooter"), 0);
    soa.cmdOptions[1]->click();
    EXPECT_FALSE(soa.isVisible());
}

TEST_F(StatementTest, ReportValuesCarryNoPassword) {
    Soa& soa = openStatement("100001", "26001");
    // A complete layout, so the longer list of 36 entries is the one searched.
    soa.optOptions[6]->setChecked(true);
    soa.cmdOptions[2]->click();
    ASSERT_EQ(statements.size(), 1);
    for (const QVariant& v : statements[0].values) EXPECT_NE(v.toString(), "pw");
}

}  // namespace
}  // namespace ar::test
