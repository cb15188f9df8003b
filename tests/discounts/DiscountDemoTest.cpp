// The demo database as the program ships it: the senior in-patient's ledger opens the
// discount window, the senior-citizen type computes its lines and totals, and an ordinary
// type without preset rates shows the rate frame whose steps change the discounts.
#include "DiscountTestSupport.h"

#include "accounts/LedgerDemoSupport.h"
#include "accounts/LedgerSupport.h"
#include "discounts/frmSpecialDiscount.h"
#include "platform/report/ReportContent.h"

namespace ar::test {
namespace {

class DiscountDemoTest : public LedgerDemoTestBase {
protected:
    void SetUp() override {
        LedgerDemoTestBase::SetUp();
        RegisterDiscounts();
    }

    void TearDown() override {
        frmDiscountComputation::Unload();
        frmSpecialDiscount::Unload();
        frmPatientsLedger::RegisterOptionWindow(14, nullptr);
        LedgerDemoTestBase::TearDown();
    }

    // Opens the senior's ledger, its Discount Entry, and runs `work` on the shown window.
    void openDiscount(const std::function<void(frmDiscountComputation&)>& work) {
        bool shown = false;
        scripted->onModal("frmDiscountComputation", [&](QWidget* w) {
            shown = true;
            work(*static_cast<frmDiscountComputation*>(w));
        });
        scripted->onModal("frmPatientsLedger", [](QWidget* w) { static_cast<frmPatientsLedger*>(w)->cmdOptions_Click(14); });
        OpenLedger("100561", "26901", "");
        EXPECT_TRUE(shown) << scripted->lastMessage().text.toStdString();
    }
};

TEST_F(DiscountDemoTest, TheSeniorsDiscountShowsItsLinesAndTotals) {
    openDiscount([](frmDiscountComputation& w) {
        EXPECT_EQ(w.txtRoom->text(), "201");
        choose(w, "CF");
        w.cmdGo->click();
        EXPECT_TRUE(w.chkSeniorCitizen->isChecked());
        EXPECT_EQ(w.txtSeniorCitizenID->text(), "SC-0421-2019");
        ASSERT_TRUE(w.cmdCompute->isEnabled());
        w.cmdCompute->click();
        QStringList departments, discounts;
        for (int r = 1; r < FlexRows(w.grdSeniorDiscount) - 1; ++r) {
            departments << FlexText(w.grdSeniorDiscount, r, 1).trimmed();
            discounts << FlexText(w.grdSeniorDiscount, r, 6);
        }
        EXPECT_EQ(departments, QStringList({"HOSPITAL CHARGES", "CENTRAL SUPPLY", "LABORATORY", "PHARMACY", "ROOM ACCOMMODATION", "X-RAY",
                                            "PROFESSIONAL FEES", "DR. RAMON SANTIAGO", "DR. TERESA AQUINO"}));
        EXPECT_EQ(discounts, QStringList({"0", "76.00", "254.00", "398.00", "1400.00", "240.00", "0", "1200.00", "500.00"}));
        EXPECT_EQ(w.txtCharges->text(), "23,840.00");
        EXPECT_EQ(w.txtPHIC->text(), "3,500.00");
        EXPECT_EQ(w.txtDiscount->text(), "4,068.00");
        EXPECT_EQ(w.txtProfDiscount->text(), "1,700.00");
    });
}

TEST_F(DiscountDemoTest, ATypeWithoutPresetRatesIsRatedFromTheRateFrame) {
    openDiscount([](frmDiscountComputation& w) {
        choose(w, "PW");
        w.cmdGo->click();
        ASSERT_FALSE(w.fmeRate->isHidden());
        w.cmdCompute->click();
        EXPECT_EQ(w.txtDiscount->text(), "1,192.00") << "5% of 23,840.00";
        w.cmdRateUp->click();
        w.cmdRateUp->click();
        EXPECT_EQ(w.txtRate->text(), "7");
        EXPECT_EQ(ToDouble(w.txtDiscount->text()), 1668.8);
        EXPECT_EQ(FlexText(w.grdSeniorDiscount, 5, 6), "700.00") << "the room at 7%";
    });
}

TEST_F(DiscountDemoTest, AtCalozViewDiscountListsTheSpecialItems) {
    gClientName = "CALOZ";
    QStringList items;
    scripted->onModal("frmSpecialDiscount", [&](QWidget* shown) {
        auto* list = static_cast<frmSpecialDiscount*>(shown);
        for (int r = 1; r < FlexRows(list->mshList); ++r) items << FlexText(list->mshList, r, 2);
    });
    openDiscount([](frmDiscountComputation& w) {
        choose(w, "CF");
        w.cmdViewDiscount->click();
    });
    EXPECT_EQ(items.size(), 2);
}

}  // namespace
}  // namespace ar::test
