// The demo database as the program ships it: the stamped admissions offer their next
// letters and the stored third notice loads.
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedServer.h"

#include <gtest/gtest.h>

using namespace ar;

namespace {

class CollectionLettersDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true); }
    static void TearDownTestSuite() { demo.reset(); }
    static std::shared_ptr<EmbeddedServer> demo;
};

std::shared_ptr<EmbeddedServer> CollectionLettersDemo::demo;

TEST_F(CollectionLettersDemo, TheStampsAndTheStoredNoticeAreThere) {
    struct Case {
        const char* admission;
        bool first, second;
    };
    for (const Case& c : {Case{"26001", false, false}, Case{"26004", true, false}, Case{"26005", true, true}}) {
        Recordset rs = demo->Execute(QString("Billing..sp_VELK_SearchReminderDate '%1'").arg(c.admission));
        ASSERT_FALSE(rs.Eof()) << c.admission;
        EXPECT_EQ(!rs.Fields("FirstReminderDate").isNull(), c.first) << c.admission;
        EXPECT_EQ(!rs.Fields("SecondReminderdate").isNull(), c.second) << c.admission;
    }
    Recordset third = demo->Execute("Billing..sp_VELK_LoadNotice '26005','3'");
    ASSERT_FALSE(third.Eof());
    EXPECT_EQ(third.Text("PayeeName"), "CLARA PLASENCIA");
    EXPECT_DOUBLE_EQ(third.Fields("TotalAccountDue").toDouble(), 12823.50);
    EXPECT_FALSE(demo->Execute("Billing..sp_Velk_LoadCollectors").Eof());
    EXPECT_FALSE(demo->Execute("Billing..sp_Velk_LoadSectionHeads").Eof());
}

}  // namespace
