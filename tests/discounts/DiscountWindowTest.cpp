// The discount window: its opening, Go and Compute for the senior-citizen and ordinary
// types, the age test, the senior-citizen writes, the rate frame, Clear, and the ledger's
// Discount Entry option.
#include "shell/NumberBox.h"
#include "DiscountTestSupport.h"

namespace ar::test {
namespace {

using W = frmDiscountComputation;

// Drives the discount window through its own handlers and checks three things: the controls, the
// grid cells and the statements logged by the fake database. The usual path is window(), choose()
// an entry, cmdGo_Click() to accept the type, then cmdCompute_Click() to fill the grid and totals.
// Go comes before Compute because Compute acts on the accepted type, not on the entry showing in
// the list. Site and option globals are set before window(), since that call runs Form_Load. The
// log is cleared just before the step under test, so that positions such as value(0) refer to that
// step alone.
class DiscountWindowTest : public DiscountTest {};

TEST_F(DiscountWindowTest, OpeningFillsTheBoxesAndTheTypeList) {
    W& w = window();
    EXPECT_EQ(w.windowTitle(), "Discount Computation");
    EXPECT_EQ(w.txtIDNum->text(), "26050");
    EXPECT_EQ(w.txtHospNum->text(), "100050");
    EXPECT_EQ(w.txtRoom->text(), "301");
    EXPECT_EQ(w.txtAccount->text(), "CO0101");
    EXPECT_EQ(w.txtPatientName[2]->text(), "BAUTISTA");
    QStringList entries;
    for (int i = 0; i < w.cmbDiscount->count(); ++i) entries << w.cmbDiscount->itemText(i);
    // The list starts with an empty entry, so index 0 means no type is chosen; the other entries
    // join code and name as "CF- SENIOR CITIZEN", which is why choose() can match on the code as a
    // prefix.
    EXPECT_EQ(entries, QStringList({"", "CF- SENIOR CITIZEN", "EM- EMPLOYEE", "PW- PERSON WITH DISABILITY"}));
    EXPECT_EQ(w.cmbDiscount->currentIndex(), 0);
    EXPECT_FALSE(w.cmdCompute->isEnabled());
    EXPECT_FALSE(w.cmdReprintDiscount->isEnabled());
    EXPECT_FALSE(w.grdSeniorDiscount->isEnabled());
    EXPECT_TRUE(shown(w.fmeRate));
    EXPECT_EQ(w.txtRate->text(), "5");
    EXPECT_TRUE(w.txtRate->isReadOnly());
    // The window is loaded but never shown, so shown() asks isHidden() rather than isVisible():
    // only controls hidden explicitly count as hidden here.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.chkPerItem, w.chkSubPerItem, w.frmSpecial, w.Frame2, w.chkSeniorCitizen,
                                                           w.txtSeniorCitizenID, w.chkDiscount, w.txtProfDiscount, w.cmdViewDiscount,
                                                           w.grdSeniorDiscountCS, w.txtEntry})
        EXPECT_FALSE(shown(hidden)) << hidden->objectName().toStdString();
    // The bill's change number first, before anything of the bill is read.
    EXPECT_EQ(db.Log().mid(0, 2), QStringList({"SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '26050'", "Billing..sp_Billing_DiscType '3', ''"}));
}

// Each case builds a fresh window, because these controls are arranged during Form_Load. QTN
// appears twice to show that the itemized setting alone brings out the per-item controls, while
// ZEPT has them without it.
TEST_F(DiscountWindowTest, SitesShowTheirControlsAtOpening) {
    const struct {
        const char* site;
        bool hmoItemized, perItem, typedRate, viewDiscount;
    } cases[] = {
        {"QTN", false, false, false, false}, {"ZEPT", false, true, false, false}, {"QTN", true, true, false, false},
        {"KXRB", false, false, true, false}, {"TOBEX", false, false, true, false}, {"NWF", false, false, true, false},
        {"CALOZ", false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.site) + (c.hmoItemized ? " itemized" : ""));
        // Both globals must be in place before window() runs, since the load reads them.
        gClientName = c.site;
        gIsHMOItemized = c.hmoItemized;
        W& w = window();
        EXPECT_EQ(shown(w.chkPerItem), c.perItem);
        EXPECT_EQ(shown(w.txtProfDiscount), c.perItem);
        EXPECT_EQ(shown(w.Label1), c.perItem);
        // A typed rate and the up/down control exclude each other: where the box accepts typing,
        // cmdRate is hidden, and elsewhere the box is read-only and cmdRate is the way to change
        // it.
        EXPECT_EQ(!w.txtRate->isReadOnly(), c.typedRate);
        EXPECT_EQ(shown(w.cmdRate), !c.typedRate);
        EXPECT_EQ(shown(w.cmdViewDiscount), c.viewDiscount);
    }
}

// With no types in the table the list lacks even its empty entry, and Compute stays enabled,
// unlike after a normal opening. Compute must therefore check for an accepted type itself.
TEST_F(DiscountWindowTest, AnEmptyTypeListLeavesTheButtonsEnabledAndComputeAsksForAType) {
    db.Run("DELETE FROM Build_File..tbCoDiscountType");
    W& w = window();
    EXPECT_EQ(w.cmbDiscount->count(), 0);
    EXPECT_TRUE(w.cmdCompute->isEnabled());
    // Go with nothing to select accepts nothing, so mDiscountCode stays empty and the next Compute
    // ends in the message with the totals still at 0.00.
    w.cmdGo_Click();
    EXPECT_TRUE(w.mDiscountCode.isEmpty());
    w.cmdCompute_Click();
    EXPECT_EQ(scripted->lastMessage().text, "Please select discount type.");
    EXPECT_EQ(scripted->lastMessage().title, "Important");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    EXPECT_EQ(w.txtTotalSenior->text(), "0.00");
}

// The age test: exactly 60 on the server's date passes, 59 fails, as do a missing admission
// row and a missing birth date; in- and out-patient admissions read their own table.
TEST_F(DiscountWindowTest, TheAgeTestCountsYearsOnTheServersDateInTheAdmissionsTable) {
    // Admission 26050's patient was born 12/12/1966 and is exactly sixty on the test day. A birth
    // date one day later, 12/13/1966, still counts as fifty-nine, so the pair pins the boundary to
    // the day.
    db.Run("INSERT INTO Patient_Data..tbMaster (HospNum, BirthDate) VALUES ('100051', '12/13/1966')");
    db.Run("INSERT INTO Patient_Data..tbMaster (HospNum, BirthDate) VALUES ('100052', NULL)");
    db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum) VALUES ('26051', '100051')");
    db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum) VALUES ('26052', '100052')");
    // This out-patient admission belongs to the same patient as 26050, so its passing result shows
    // that the age was reached through the out-patient table.
    db.Run("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum) VALUES ('P0000150', '100050')");
    const struct {
        const char* admission;
        bool senior;
        const char* table;
    } cases[] = {
        {"26050", true, "Patient_data..tbPatient A"},   {"26051", false, "Patient_data..tbPatient A"},
        {"26052", false, "Patient_data..tbPatient A"},  {"26099", false, "Patient_data..tbPatient A"},
        {"P0000150", true, "Patient_data..tbOutpatient A"}, {"P0000199", false, "Patient_data..tbOutpatient A"},
    };
    // 26099 and P0000199 have no admission row at all; the test must answer false for them just as
    // it does for the NULL birth date of 26052.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.admission);
        W& w = window(c.admission);
        // Loading the window runs statements of its own, so the log is emptied here to make the
        // age query entry 0.
        db.ClearLog();
        EXPECT_EQ(w.IsSeniorCitizenAge(c.admission), c.senior);
        EXPECT_EQ(db.Log().value(0), QString("select Patient_data.dbo.fn_computeAgeInYear(M.BirthDate, Getdate())Age from %1 left outer "
                                             "join Patient_data..tbMaster M on A.Hospnum = M.Hospnum where  A.IDNum = '%2'")
                                         .arg(c.table, c.admission));
    }
}

TEST_F(DiscountWindowTest, GoForTheSeniorTypeOnAFlaggedAdmissionTicksTheBoxAndEnablesCompute) {
    // A credit line under revenue CF stands for a discount already on the bill. Go must find it,
    // show its 640.00 as the total, keep its reference number 12D in the box's tag and enable the
    // reprint button.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, RefNum, Amount, DrCr) VALUES ('26050', 'CF', '12D', 640, 'C')");
    W& w = window();
    choose(w, "CF");
    db.ClearLog();
    w.cmdGo_Click();
    EXPECT_EQ(w.mDiscountCode, "CF");
    EXPECT_TRUE(w.chkSeniorCitizen->isChecked());
    EXPECT_TRUE(shown(w.chkSeniorCitizen));
    EXPECT_TRUE(w.txtSeniorCitizenID->isEnabled());
    EXPECT_EQ(w.txtSeniorCitizenID->text(), "SC-0421");
    EXPECT_TRUE(w.cmdCompute->isEnabled());
    EXPECT_FALSE(shown(w.fmeRate));
    EXPECT_EQ(w.lblDiscount->text(), "TOTAL COMPUTED SENIOR CITIZEN");
    EXPECT_EQ(w.txtTotalSenior->text(), "640.00");
    EXPECT_EQ(W::Tag(w.txtTotalSenior), "12D");
    EXPECT_TRUE(w.cmdReprintDiscount->isEnabled());
    const QStringList log = db.Log();
    EXPECT_EQ(log.value(0), "Billing..sp_Billing_SearchComputedDiscount '26050','CF'");
    EXPECT_TRUE(log.contains("Select billing.dbo.fn_CheckIfSeniorCitizen('26050') as SeniorCitizen"));
    // The flag was already 1 in the fixture, so this write changes no data; it comes from the tick
    // handler, which runs when Go sets the box.
    EXPECT_TRUE(log.contains("Update Patient_Data..tbPatient2 Set SeniorCitizen = '1' Where IDNum = '26050'"))
        << "ticking the box writes the flag again";
}

TEST_F(DiscountWindowTest, GoForTheSeniorTypeOnAnUnflaggedAdmissionClearsTheBoxAndDisablesCompute) {
    // The fixture flags the admission as senior, so the flag is removed before the window loads.
    db.Run("UPDATE Patient_Data..tbPatient2 SET SeniorCitizen = NULL WHERE IDNum = '26050'");
    W& w = window();
    w.chkSeniorCitizen->setChecked(true);  // ticked earlier by the user
    // Ticking the box in the line above wrote the flag as 1. It is set back to NULL so that Go
    // meets an unflagged admission with a box still ticked; without this, Go would find the flag
    // set and leave the box on.
    db.Run("UPDATE Patient_Data..tbPatient2 SET SeniorCitizen = NULL WHERE IDNum = '26050'");
    choose(w, "CF");
    db.ClearLog();
    w.cmdGo_Click();
    EXPECT_FALSE(w.chkSeniorCitizen->isChecked());
    // Clearing the tick goes through the same handler as setting it, so Go on an unflagged
    // admission writes '0' where the column held NULL.
    EXPECT_TRUE(db.Log().contains("Update Patient_Data..tbPatient2 Set SeniorCitizen = '0' Where IDNum = '26050'"));
    EXPECT_FALSE(w.txtSeniorCitizenID->isEnabled());
    EXPECT_EQ(w.txtSeniorCitizenID->text(), "");
    EXPECT_FALSE(w.cmdCompute->isEnabled());
    // Ticking the box enables Compute and the ID box.
    w.chkSeniorCitizen->setChecked(true);
    EXPECT_TRUE(w.cmdCompute->isEnabled());
    EXPECT_TRUE(w.txtSeniorCitizenID->isEnabled());
    EXPECT_EQ(w.txtSeniorCitizenID->text(), "SC-0421");
    // The tick is stored at once, without waiting for Compute.
    EXPECT_EQ(db.Scalar("SELECT SeniorCitizen FROM Patient_Data..tbPatient2 WHERE IDNum = '26050'").toInt(), 1);
}

// A failed age test after an ordinary Go would leave Compute on for the senior type.
TEST_F(DiscountWindowTest, AFailedAgeTestDisablesComputeAndKeepsTheRateFrame) {
    // One day later than the fixture's birth date makes the patient fifty-nine on the test day.
    db.Run("UPDATE Patient_Data..tbMaster SET BirthDate = '12/13/1966' WHERE HospNum = '100050'");
    W& w = window();
    choose(w, "PW");
    w.cmdGo_Click();
    // These two assertions secure the starting state: an accepted ordinary type with Compute on
    // and the rate frame visible. Without them the checks after the second Go could pass without
    // proving anything.
    ASSERT_TRUE(w.cmdCompute->isEnabled());
    ASSERT_TRUE(shown(w.fmeRate));
    choose(w, "CF");
    w.cmdGo_Click();
    EXPECT_EQ(scripted->lastMessage().text, "This patient is not valid for senior citizen discount please check the age..!");
    EXPECT_EQ(scripted->lastMessage().title, "Information");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_FALSE(w.cmdCompute->isEnabled());
    // The refused Go stops before it rearranges the controls: the rate frame of the earlier type
    // remains and the senior-citizen controls stay hidden.
    EXPECT_TRUE(shown(w.fmeRate));
    EXPECT_FALSE(shown(w.chkSeniorCitizen));
}

// PW has no rows in tbCoDiscountRates, so the user must supply a rate and the frame stays. EM has
// preset rates, so the frame is hidden. Both types send the same rate query, and its result
// decides.
TEST_F(DiscountWindowTest, GoForOrdinaryTypesShowsTheRateFrameOnlyWithoutPresetRates) {
    const struct {
        const char* code;
        bool rateFrame;
    } cases[] = {{"PW", true}, {"EM", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        W& w = window();
        choose(w, c.code);
        db.ClearLog();
        w.cmdGo_Click();
        EXPECT_EQ(shown(w.fmeRate), c.rateFrame);
        EXPECT_TRUE(w.cmdCompute->isEnabled());
        EXPECT_FALSE(w.cmdReprintDiscount->isEnabled());
        EXPECT_TRUE(db.Log().contains(QString("BILLING..sp_Billing_LoadDiscountRates '%1','CO0101','','26050'").arg(c.code)));
    }
}

// The first Go brings out the senior controls so that hiding them can be observed. Go on the empty
// entry then sends no statement and shows no message.
TEST_F(DiscountWindowTest, GoWithTheEmptyEntryOnlyHidesTheSeniorControls) {
    W& w = window();
    choose(w, "CF");
    w.cmdGo_Click();
    ASSERT_TRUE(shown(w.chkSeniorCitizen));
    choose(w, "");
    scripted->clearMessages();
    db.ClearLog();
    w.cmdGo_Click();
    EXPECT_FALSE(shown(w.chkSeniorCitizen));
    EXPECT_FALSE(shown(w.txtSeniorCitizenID));
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_TRUE(db.Log().isEmpty());
}

// The per-item box is hidden at opening for this site and appears only once Go accepts an ordinary
// type. Its tick governs the legend and the sub-item box, while the box itself stays visible when
// unticked.
TEST_F(DiscountWindowTest, AtCalozGoWithAnOrdinaryTypeShowsPerItemWhoseTickShowsTheLegend) {
    gClientName = "CALOZ";
    W& w = window();
    choose(w, "EM");
    w.cmdGo_Click();
    EXPECT_TRUE(shown(w.chkPerItem));
    w.chkPerItem->setChecked(true);
    EXPECT_TRUE(shown(w.frmSpecial));
    EXPECT_TRUE(shown(w.chkSubPerItem));
    w.chkPerItem->setChecked(false);
    EXPECT_FALSE(shown(w.frmSpecial));
    EXPECT_TRUE(shown(w.chkPerItem));
}

// Compute acts on the type Go accepted: another entry chosen afterwards waits for its Go.
TEST_F(DiscountWindowTest, ChoosingAnotherTypeAfterGoDisablesComputeUntilGo) {
    W& w = window();
    choose(w, "PW");
    w.cmdGo_Click();
    // Merely changing the selection turns Compute off, so a computation can't run for PW while the
    // list shows CF. Only a Go on the new entry turns it on again.
    choose(w, "CF");
    EXPECT_FALSE(w.cmdCompute->isEnabled());
    choose(w, "EM");
    w.cmdGo_Click();
    EXPECT_TRUE(w.cmdCompute->isEnabled());
    EXPECT_EQ(w.AcceptedType(), "EM- EMPLOYEE");
}

// The senior type works at a fixed 20%. Laboratory gives 1,500 x 0.2 = 300, medicines 800 x 0.2 =
// 160, the room (9,000 - 1,000) x 0.2 = 1,600 and the doctor 3,000 x 0.2 = 600, together 2,660.
TEST_F(DiscountWindowTest, ComputeForTheSeniorTypeFillsTheGridWithTheServersAmounts) {
    W& w = window();
    choose(w, "CF");
    w.cmdGo_Click();
    db.ClearLog();
    w.cmdCompute_Click();
    EXPECT_DOUBLE_EQ(w.mDiscountRate, 0.2) << "whatever the rate box shows";
    EXPECT_EQ(w.txtRate->text(), "5");
    // After Compute both the list and the button are off, so the grid keeps matching its type
    // until Clear enables the list again.
    EXPECT_FALSE(w.cmbDiscount->isEnabled());
    EXPECT_FALSE(w.cmdCompute->isEnabled());
    EXPECT_EQ(w.mDiscountName, "SENIOR CITIZEN");
    const QStringList log = db.Log();
    // The rates are loaded before the items are searched; the order is part of what is checked.
    EXPECT_EQ(log.value(0), "BILLING..sp_Billing_LoadDiscountRates 'CF','CO0101','','26050'");
    EXPECT_EQ(log.value(1), "Billing..spBilling_SearchItemsForDiscount '26050','','CF'");
    QTableWidget* g = w.grdSeniorDiscount;
    // Heading, the room, the laboratory, the medicines, heading, the doctor, the empty last row.
    ASSERT_EQ(FlexRows(g), 8);
    EXPECT_EQ(row(g, 0).mid(0, 4), QStringList({"REVENUEID ID", "DEPARTMENT", "GROSS AMOUNT", "PHILHEALTH"}));
    EXPECT_EQ(row(g, 1).mid(0, 9), QStringList({"", "HOSPITAL CHARGES", "0.00", "0.00", "N", "1", "0", "N", "20.0000"}));
    EXPECT_EQ(row(g, 2).mid(0, 9),
              QStringList({"LB", "    LABORATORY", "1500.00", "0.00", "Y", "2", "300.00", "N", "20.0000"}));
    EXPECT_EQ(row(g, 4).mid(0, 9),
              QStringList({"RA", "    ROOM ACCOMMODATION", "9000.00", "1000.00", "Y", "2", "1600.00", "N", "20.0000"}));
    EXPECT_EQ(row(g, 6).mid(0, 7), QStringList({"MD", "    DR. RAMON SANTIAGO", "3000.00", "0.00", "Y", "4", "600.00"}));
    EXPECT_EQ(row(g, 7), QStringList(13));
    // The charges sum the gross of the item rows before the PHIC share: 1,500 + 800 + 9,000 +
    // 3,000 = 14,300. The two heading rows carry 0.00 and add nothing.
    EXPECT_EQ(w.txtCharges->text(), "14,300.00");
    EXPECT_EQ(w.txtPHIC->text(), "1,000.00");
    EXPECT_EQ(w.txtDiscount->text(), "2,660.00");
    // The doctor's 600.00 is shown separately but is also contained in the 2,660.00 above.
    EXPECT_EQ(w.txtProfDiscount->text(), "600.00");
    EXPECT_EQ(MoneyFigures::AmountText(w.mProfDiscount), "600.00");
}

TEST_F(DiscountWindowTest, ComputeForAnOrdinaryTypeUsesTheRateBoxOrThePresetRates) {
    W& w = window();
    choose(w, "PW");
    w.cmdGo_Click();
    w.txtRate->setText("7.5");
    w.cmdCompute_Click();
    EXPECT_DOUBLE_EQ(w.mDiscountRate, 0.075);
    // Without preset rates the room is rated on its gross, with the PHIC share not taken off:
    // 14,300 x 0.075 = 1,072.50.
    EXPECT_EQ(w.txtDiscount->text(), "1,072.50") << "7.5% of every counted line";

    // Clear is needed between the two computations because Compute disables the type list.
    w.cmdClear_Click();
    choose(w, "EM");
    w.cmdGo_Click();
    w.cmdCompute_Click();
    QTableWidget* g = w.grdSeniorDiscount;
    EXPECT_EQ(FlexText(g, 2, 6), "150.00");   // laboratory 10% of the gross
    EXPECT_EQ(FlexText(g, 3, 6), "40.00");    // medicines 5% (no PHIC share)
    EXPECT_EQ(FlexText(g, 4, 6), "1600.00");  // room 20% of the gross less PHIC
    EXPECT_EQ(FlexText(g, 4, 7), "Y");
    EXPECT_EQ(FlexText(g, 6, 6), "300.00");   // doctor 10%
    // 150 + 40 + 1,600 + 300 = 2,090, so each revenue was rated by its own preset rate and the
    // rate box played no part.
    EXPECT_EQ(w.txtDiscount->text(), "2,090.00");
    EXPECT_EQ(w.txtProfDiscount->text(), "300.00");
}

TEST_F(DiscountWindowTest, WithTheDiscountRangeTheRoomRowIsLimitedByItsRule) {
    // The same type and bill as in the previous test; only this setting differs, so the change in
    // the room row comes from the range rule.
    gIsAllowDiscountRange = true;
    W& w = window();
    choose(w, "EM");
    w.cmdGo_Click();
    w.cmdCompute_Click();
    // Class C's highest rate 4,500 is not above the room's, two days counted of three
    // covered: limit 9,000; the net room charge 8,000 is covered whole, no beyond share.
    EXPECT_EQ(FlexText(w.grdSeniorDiscount, 4, 6), "8000");
    // Only the room differs from the plain EM computation: 2,090 - 1,600 + 8,000 = 8,490.
    EXPECT_EQ(w.txtDiscount->text(), "8,490.00");
}

TEST_F(DiscountWindowTest, PerItemModeSendsTheInsertBeforeTheSearch) {
    // The itemized setting makes the per-item box available when the window loads, so it is set
    // first.
    gIsHMOItemized = true;
    W& w = window();
    choose(w, "EM");
    w.cmdGo_Click();
    w.chkPerItem->setChecked(true);
    db.ClearLog();
    w.cmdCompute_Click();
    QStringList calls;
    // Plain Select statements are skipped to leave the procedure calls, whose relative order is
    // the point: the insert must run before the per-item search.
    for (const QString& s : db.Log())
        if (!s.startsWith("Select")) calls << s;
    EXPECT_EQ(calls, QStringList({"BILLING..sp_Billing_LoadDiscountRates 'EM','CO0101','','26050'",
                                  "Billing..Billing_InsertSeniorDiscount '26050','','EM'",
                                  "Billing..spBilling_SearchItemsForDiscount_PerItem '26050','','EM'"}));
    QTableWidget* g = w.grdSeniorDiscount;
    // LB001 is a special item of the type with its own 30%.
    int lb001 = -1;
    for (int r = 1; r < FlexRows(g); ++r)
        if (FlexText(g, r, 9) == "LB001") lb001 = r;
    // Stops here if the item is missing, since the lookups below would otherwise use row -1.
    ASSERT_GT(lb001, 0);
    // The item's own 30% replaces the 10% preset for laboratory: 1,000 x 0.3 = 300 instead of 100.
    EXPECT_EQ(FlexText(g, lb001, 6), "300.00");
    EXPECT_EQ(FlexText(g, lb001, 8), "30.0000");
}

TEST_F(DiscountWindowTest, SectionComputationsFillTheirGridsAndBoxes) {
    W& w = window();
    choose(w, "EM");
    w.chkPerItem->setChecked(true);
    db.ClearLog();
    // Called directly without a Go, so type and rate come in as arguments. The per-item tick above
    // selects the _PerItem_PH search.
    w.ComputeDiscountPH("EM", 0.05);
    // Unlike the main computation, the section passes an empty admission as the last argument of
    // the rate query.
    EXPECT_TRUE(db.Log().contains("BILLING..sp_Billing_LoadDiscountRates 'EM','CO0101','',''"));
    EXPECT_TRUE(db.Log().contains("Billing..spBilling_SearchItemsForDiscount_PerItem_PH '26050','','EM'"));
    EXPECT_EQ(FlexCols(w.grdSeniorDiscountPH), 12);
    // Only the medicines count here: 800 x 0.05 = 40, and the charges box holds 800 rather than
    // the whole bill. The section grid has 12 columns against the main grid's 13.
    EXPECT_EQ(w.txtDiscountPH->text(), "40.00");
    EXPECT_EQ(w.txtCharges->text(), "800.00");
}

// A step adds or subtracts 1 and keeps the fraction, so 5.5 becomes 6.5. A step that would pass a
// bound is refused, not cut to the bound: 99.5 stays 99.5 instead of becoming 100. Going from 1 to
// 0 is allowed.
TEST_F(DiscountWindowTest, RateStepsKeepAFractionAndStopAtTheBounds) {
    const struct {
        const char* start;
        bool up;
        const char* after;
        const char* message;
    } cases[] = {
        {"5", true, "6", nullptr},
        {"5", false, "4", nullptr},
        {"5.5", true, "6.5", nullptr},
        {"5.5", false, "4.5", nullptr},
        {"100", true, "100", "Discount rate cannot be greater than 100 Percent."},
        {"99.5", true, "99.5", "Discount rate cannot be greater than 100 Percent."},
        {"0", false, "0", "Discount rate cannot be lesser than Zero(0)."},
        {"1", false, "0", nullptr},
    };
    W& w = window();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + (c.up ? " up" : " down"));
        scripted->clearMessages();
        w.txtRate->setText(c.start);
        c.up ? w.cmdRate_UpClick() : w.cmdRate_DownClick();
        EXPECT_EQ(w.txtRate->text(), QString(c.after));
        if (c.message) {
            EXPECT_EQ(scripted->lastMessage().text, c.message);
            EXPECT_EQ(scripted->lastMessage().title, "Message");
            EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        } else {
            EXPECT_TRUE(scripted->messages().isEmpty());
            // The box holds a percentage and mDiscountRate a fraction, so 6 in the box is kept as
            // 0.06.
            EXPECT_DOUBLE_EQ(w.mDiscountRate, QString(c.after).toDouble() / 100);
        }
    }
}

// Zero and an empty box hold the focus without a message, while more than 100 holds it with one;
// exactly 100 may leave. Zero is refused here although the down step can reach it.
TEST_F(DiscountWindowTest, LeavingTheRateBoxRefusesZeroAndMoreThanAHundred) {
    const struct {
        const char* text;
        bool leaves;
        const char* message;
    } cases[] = {{"0", false, nullptr},   {"", false, nullptr}, {"7.5", true, nullptr},
                 {"100", true, nullptr},  {"150", false, "Discount rate cannot be greater than 100 Percent."}};
    gClientName = "KXRB";
    W& w = window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        scripted->clearMessages();
        w.txtRate->setText(c.text);
        EXPECT_EQ(w.txtRate_Validate(), c.leaves);
        if (c.message) EXPECT_EQ(scripted->lastMessage().text, c.message);
        else EXPECT_TRUE(scripted->messages().isEmpty());
        // The rate is taken over from the typed text only when the box may be left, so 7.5 becomes
        // 0.075.
        if (c.leaves) EXPECT_DOUBLE_EQ(w.mDiscountRate, QString(c.text).toDouble() / 100);
    }
}

// A stepped rate gives each item row the discount Compute gives at that rate.
TEST_F(DiscountWindowTest, ASteppedRateRatesEachRowByItsOwnRuleAndKeepsTheTotalsInStep) {
    // Gives laboratory a PHIC share of 200, so that rating on the gross (1,500 x 0.06 = 90) and on
    // the net (1,300 x 0.06 = 78) give different results.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
           "VALUES ('26050', 'PHIC2', 'MC', 'LB', 200, '11/04/2026', 'C')");
    W& w = window();
    choose(w, "PW");
    w.cmdGo_Click();
    w.txtRate->setText("5");
    w.cmdCompute_Click();
    // The step from 5 to 6 re-rates the filled grid in place, without a new Compute. Its cells and
    // totals are saved before Clear wipes them.
    w.cmdRate_UpClick();
    QStringList stepped;
    for (int r = 1; r < FlexRows(w.grdSeniorDiscount); ++r) stepped << FlexText(w.grdSeniorDiscount, r, 6);
    const QString steppedTotal = w.txtDiscount->text(), steppedProf = w.txtProfDiscount->text();

    w.cmdClear_Click();
    choose(w, "PW");
    w.cmdGo_Click();
    w.txtRate->setText("6");
    w.cmdCompute_Click();
    QStringList computed;
    for (int r = 1; r < FlexRows(w.grdSeniorDiscount); ++r) {
        const QString d = FlexText(w.grdSeniorDiscount, r, 6);
        // Compute writes a zero discount into heading rows while a step leaves theirs blank, so
        // only rows flagged "Y" in column 4 are compared by amount and the others are expected to
        // be empty.
        computed << (FlexText(w.grdSeniorDiscount, r, 4) == "Y" ? d : QString());
    }
    EXPECT_EQ(stepped, computed);
    EXPECT_EQ(FlexText(w.grdSeniorDiscount, 2, 6), "90.00") << "laboratory on its gross, PHIC notwithstanding";
    // Both totals are compared as figures, so a difference in formatting, such as a thousands
    // separator, doesn't matter.
    EXPECT_EQ(TypedFigure(steppedTotal), TypedFigure(w.txtDiscount->text()));
    EXPECT_EQ(steppedProf, "180.00");
    EXPECT_EQ(TypedFigure(w.txtProfDiscount->text()), 180);
}

// The freshly set up grid has its heading and one empty row. That row must stay blank rather than
// receive a 0.00 discount, while the rate is still remembered for later use.
TEST_F(DiscountWindowTest, ApplyingARateToAnEmptyGridOnlyKeepsTheRate) {
    W& w = window();
    w.SetupDiscountGrid();
    w.ApplyRateToGrid(0.07);
    EXPECT_DOUBLE_EQ(w.mDiscountRate, 0.07);
    EXPECT_EQ(FlexRows(w.grdSeniorDiscount), 2);
    EXPECT_EQ(row(w.grdSeniorDiscount, 1), QStringList(13));
}

// Only a box of nothing but spaces skips the write; otherwise the text is stored with its outer
// spaces. A single quote is doubled inside the statement, so the stored value reads back as
// O'BRIEN-1.
TEST_F(DiscountWindowTest, LeavingTheIdBoxWritesTheIdAsTypedAndEscaped) {
    W& w = window();
    const struct {
        const char* typed;
        const char* statement;
    } cases[] = {
        {"   ", nullptr},
        {" SC-9 ", "Update Patient_Data..tbMaster Set SeniorCitizenID = ' SC-9 ' Where HospNum = '100050'"},
        {"O'BRIEN-1", "Update Patient_Data..tbMaster Set SeniorCitizenID = 'O''BRIEN-1' Where HospNum = '100050'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        db.ClearLog();
        w.txtSeniorCitizenID->setText(c.typed);
        // Leaving the box is allowed in all three cases, even when nothing is written.
        EXPECT_TRUE(w.txtSeniorCitizenID_Validate());
        EXPECT_EQ(db.Log(), c.statement ? QStringList({c.statement}) : QStringList());
    }
    EXPECT_EQ(db.Scalar("SELECT SeniorCitizenID FROM Patient_Data..tbMaster WHERE HospNum = '100050'").toString(), "O'BRIEN-1");
}

TEST_F(DiscountWindowTest, ClearLeavesAnEmptyGridAndTotalsAndWaitsForGo) {
    W& w = window();
    choose(w, "CF");
    w.cmdGo_Click();
    w.cmdCompute_Click();
    w.cmdClear_Click();
    EXPECT_EQ(FlexRows(w.grdSeniorDiscount), 2);
    EXPECT_EQ(FlexCols(w.grdSeniorDiscount), 13);
    EXPECT_EQ(FlexText(w.grdSeniorDiscount, 0, 12), "");
    // A width of 0 hides the column but keeps its cells, so the item and special-flag columns
    // remain usable by code that reads the grid.
    EXPECT_EQ(FlexColWidth(w.grdSeniorDiscount, 12), 0);
    EXPECT_EQ(FlexText(w.grdSeniorDiscount, 0, 9), "ITEMID");
    EXPECT_EQ(FlexColWidth(w.grdSeniorDiscount, 9), 0);
    EXPECT_GT(FlexColWidth(w.grdSeniorDiscount, 1), 0);
    EXPECT_EQ(w.cmbDiscount->currentIndex(), 0);
    EXPECT_TRUE(w.cmbDiscount->isEnabled());
    // Clear does not restore the opening state in full: the rate frame is visible on opening but
    // hidden here until a Go calls for it.
    EXPECT_FALSE(shown(w.fmeRate));
    for (QLineEdit* box : {w.txtCharges, w.txtPHIC, w.txtDiscount, w.txtProfDiscount, w.txtTotalSenior})
        EXPECT_EQ(box->text(), "0.00") << box->objectName().toStdString();
    EXPECT_EQ(w.lblDiscount->text(), "Total Computed Discount");
    EXPECT_FALSE(w.cmdCompute->isEnabled());
    EXPECT_FALSE(shown(w.chkSeniorCitizen));
    EXPECT_TRUE(w.mDiscountCode.isEmpty());
}

TEST_F(DiscountWindowTest, ApplyZeroAllDiscountZeroesEveryRowAndTheTotal) {
    W& w = window();
    choose(w, "CF");
    w.cmdGo_Click();
    w.cmdCompute_Click();
    // The box is hidden at opening, but ticking it in code still runs its handler.
    w.chkDiscount->setChecked(true);
    // The loop covers the headings and the empty last row too, so these also end up holding 0.00.
    for (int r = 1; r < FlexRows(w.grdSeniorDiscount); ++r) EXPECT_EQ(FlexText(w.grdSeniorDiscount, r, 6), "0.00");
    EXPECT_EQ(w.txtDiscount->text(), "0.00");
}

TEST_F(DiscountWindowTest, TheRoomAccommodationRowTakesTheServersRoomDiscount) {
    W& w = window();
    w.SetupDiscountGrid();
    // The running totals are integers in Currency's scaled units and are updated by the call. They
    // start at 100 and 10 so that the test can tell adding from overwriting.
    __int128 charges = 100 * Currency::Scale, discount = 10 * Currency::Scale;
    w.AddRoomAccommodationRow(2, charges, discount, Currency::fromUnits(9000 * Currency::Scale));
    // Setup leaves two rows, so writing row 2 makes the grid grow to three.
    EXPECT_EQ(FlexRows(w.grdSeniorDiscount), 3);
    EXPECT_EQ(row(w.grdSeniorDiscount, 2).mid(0, 7),
              QStringList({"RA", "    ROOM ACCOMODATION", "9000.00", "0.00", "Y", "", "1800.00"}));
    EXPECT_EQ(MoneyFigures::AmountText(charges), "9,100.00");
    // The room discount is 20% of 9,000 = 1,800, added to the starting 10.
    EXPECT_EQ(MoneyFigures::AmountText(discount), "1,810.00");
}

TEST_F(DiscountWindowTest, TheLedgersDiscountEntryOpensTheWindowForTheAccountAndReloads) {
    // Connects the window to ledger option 14; the fixture's TearDown removes that registration
    // again so it doesn't reach other tests.
    RegisterDiscounts();
    QStringList seen;
    scripted->onModal("frmDiscountComputation", [&](QWidget* shownWindow) {
        auto* w = static_cast<W*>(shownWindow);
        seen << w->IDNum << w->HospNum << w->RoomNo << w->Account << w->LastName.trimmed() << w->FirstName << w->MiddleName
             << w->txtIDNum->text();
        // Changes the bill while the window is open. Without a changed amount, the hospital total
        // would be the same whether or not the ledger reloaded.
        db.Run("UPDATE Billing..tbBillDailyBill SET Amount = 20000 WHERE IDNum = '26001' AND RevenueID = 'B5'");
    });
    QString before, after;
    openLedger("100001", "26001", "CO0101", [&](frmPatientsLedger& l) {
        before = l.txtTotalHospBill->text();
        l.cmdOptions_Click(14);
        after = l.txtTotalHospBill->text();
    });
    // The checks below index into the list, so the test stops here if the window never opened.
    ASSERT_EQ(seen.size(), 8);
    EXPECT_EQ(seen.mid(0, 4), QStringList({"26001", "100001", "301", "CO0101"}));
    EXPECT_EQ(seen.mid(4, 3), QStringList({"DELA CRUZ", "JUAN", "SANTOS"}));
    EXPECT_EQ(seen[7], "26001");
    EXPECT_NE(before, after) << "the ledger reloads when the window closes";

    // The modal handler is still registered, so an opening for the second admission would fill the
    // list again; an empty list proves that none took place.
    seen.clear();
    // The answer is queued before the ledger opens, so it is ready for a question asked along the
    // way.
    scripted->pushAnswer(vbNo);
    openLedger("100002", "26002", "", [](frmPatientsLedger& l) { l.cmdOptions_Click(14); });
    EXPECT_TRUE(seen.isEmpty()) << "no receivable row: the window does not open";
}

}  // namespace
}  // namespace ar::test
