// The code look-up component's listings, driven headless: an entry named exactly is taken
// at once, any other text opens the listing's pick list (scripted through the Ui service).
#include "platform/components/ComponentPickList.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/vb/Currency.h"
#include "support/QtPrinting.h"
#include "support/ScriptedUi.h"
#include "support/TestServer.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace ar;
using namespace ar::test;

namespace {


QString n(double value) { return QString::number(value); }

// The code, the description and the first and last prices of a charge item record.
template <class Item>
QStringList charge(const Item& item, const QString& description) {
    return {item.ResultCode, description, n(item.RateA), n(item.RateH)};
}

struct ListingCase {
    const char* name;
    int type;
    const char* pickList;
    std::function<QStringList(const clsCodeSearch&)> record;
    QString exact;
    QStringList exactRecord;
    QString partial;
    QStringList listed;
    QString pick;
    QStringList pickRecord;
};

void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

// A section's two examinations: "<S>001" "<S> FIRST EXAM" priced 101 to 108 and "<S>002"
// "<S> FOLLOW-UP EXAM" priced 201 to 208.
ListingCase section(const char* name, int type, const char* code, const char* pickList,
                    std::function<QStringList(const clsCodeSearch&)> record) {
    const QString s = QString::fromLatin1(code);
    return {name, type, pickList, std::move(record), s + "001", {s + "001", s + " FIRST EXAM", "101", "108"}, s,
            {s + "001", s + "002"}, s + "002", {s + "002", s + " FOLLOW-UP EXAM", "201", "208"}};
}

const QList<ListingCase>& listingCases() {
    static const QList<ListingCase> cases = {
        {"Address", clsCodeSearch::ListAddress, "frmListAddress",
         [](const clsCodeSearch& c) { return QStringList{c.AddressRecord.ResultCode, c.AddressRecord.Town, c.AddressRecord.Province}; },
         "4217", {"4217", "LIPA CITY", "BATANGAS"}, "42", {"4200", "4217", "4226"}, "4226", {"4226", "STO. TOMAS", "BATANGAS"}},
        {"Doctor", clsCodeSearch::ListDoctor, "frmListDoctor",
         [](const clsCodeSearch& c) { return QStringList{c.DoctorRecord.ResultCode, c.DoctorRecord.LastName, c.DoctorRecord.FirstName}; },
         "d003", {"D003", "AQUINO", "TERESA"}, "SANT", {"D001", "D002"}, "D002", {"D002", "SANTOS", "JOSE"}},
        {"Religion", clsCodeSearch::ListReligion, "frmListReligion",
         [](const clsCodeSearch& c) { return QStringList{c.ReligionRecord.ResultCode, c.ReligionRecord.Religion}; },
         "ISLAM", {"02", "ISLAM"}, "I", {"03", "02"}, "03", {"03", "IGLESIA NI CRISTO"}},
        {"Nationality", clsCodeSearch::ListNationality, "frmListNationality",
         [](const clsCodeSearch& c) { return QStringList{c.NationalityRecord.ResultCode, c.NationalityRecord.Nationality}; },
         "01", {"01", "FILIPINO"}, "FI", {"01", "02"}, "02", {"02", "FINNISH"}},
        section("AU", clsCodeSearch::ListAudioExam, "AU", "frmListAudioExam",
                [](const clsCodeSearch& c) { return charge(c.AudioExamRecord, c.AudioExamRecord.AudioExam); }),
        section("CT", clsCodeSearch::ListCTExam, "CT", "frmListCTExam",
                [](const clsCodeSearch& c) { return charge(c.CTExamRecord, c.CTExamRecord.CTExam); }),
        section("HS", clsCodeSearch::ListHSExam, "HS", "frmListHSExam",
                [](const clsCodeSearch& c) { return charge(c.HSExamRecord, c.HSExamRecord.HSExam); }),
        section("LB", clsCodeSearch::ListLABExam, "LB", "frmListLABExam",
                [](const clsCodeSearch& c) { return charge(c.LABExamRecord, c.LABExamRecord.LABEXAM); }),
        section("NU", clsCodeSearch::ListNuclearExam, "NU", "frmListNuclearExam",
                [](const clsCodeSearch& c) { return charge(c.NuclearExamRecord, c.NuclearExamRecord.NuclearExam); }),
        section("PT", clsCodeSearch::ListPTExam, "PT", "frmListPTExam",
                [](const clsCodeSearch& c) { return charge(c.PTExamRecord, c.PTExamRecord.PTExam); }),
        section("PA", clsCodeSearch::ListRTSExam, "PA", "frmListRTSExam",
                [](const clsCodeSearch& c) { return charge(c.RTSExamRecord, c.RTSExamRecord.RTSExam); }),
        section("US", clsCodeSearch::ListUltraSound, "US", "frmListUltraSound",
                [](const clsCodeSearch& c) { return charge(c.UltraSoundRecord, c.UltraSoundRecord.ultraExam); }),
        section("XR", clsCodeSearch::ListXRayExam, "XR", "frmListXRayExam",
                [](const clsCodeSearch& c) { return charge(c.XRayExamRecord, c.XRayExamRecord.XRayExam); }),
        // Listing 21 lists the other items of the section that OtherSectionID names (" el ").
        {"OtherRevenue", clsCodeSearch::ListOtherRevenue, "frmListOtherRevenue",
         [](const clsCodeSearch& c) { return charge(c.OtherRevenueRecord, c.OtherRevenueRecord.OtherRevenue); },
         "EL001", {"EL001", "EEG ROUTINE", "1800", "2100"}, "EEG", {"EL001", "EL002"}, "EL002", {"EL002", "EEG SLEEP", "2500", "2900"}},
    };
    return cases;
}

class CodeSearch : public DbTest {
protected:
    ScriptedUi* scripted = nullptr;
    clsCodeSearch search;

    void SetUp() override {
        scripted = &ScriptedUi::install();
        search.Connection = db.connection();
        search.SearchMode = true;
        search.OtherSectionID = " el ";
        search.Initialize_Classes();
        db.Run(R"(
            INSERT INTO Build_File..tbcoAddress (ZipCode, Town, Province) VALUES ('4217', 'LIPA CITY', 'BATANGAS'),
                ('4200', 'BATANGAS CITY', 'BATANGAS'), ('4226', 'STO. TOMAS', 'BATANGAS'), ('1100', 'QUEZON CITY', 'METRO MANILA');
            INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D001', 'SANTIAGO', 'RAMON', 'L'),
                ('D002', 'SANTOS', 'JOSE', 'R'), ('D003', 'AQUINO', 'TERESA', 'M');
            INSERT INTO Build_File..tbCoReligion (ReligionID, Religion) VALUES ('01', 'ROMAN CATHOLIC'), ('02', 'ISLAM'),
                ('03', 'IGLESIA NI CRISTO');
            INSERT INTO Build_File..tbCoNationality (NationalityID, Nationality) VALUES ('01', 'FILIPINO'), ('02', 'FINNISH'),
                ('03', 'AMERICAN');
            INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
                VALUES ('EL', 'EL001', 'EEG ROUTINE', 1800, 1800, 1900, 1900, 2000, 2000, 2100, 2100),
                       ('EL', 'EL002', 'EEG SLEEP', 2500, 2500, 2600, 2600, 2700, 2700, 2800, 2900),
                       ('LB', 'EEG01', 'EEG IN ANOTHER SECTION', 1, 1, 1, 1, 1, 1, 1, 1);
        )");
        for (const char* s : {"AU", "CT", "HS", "LB", "NU", "PT", "PA", "US", "XR"})
            db.Run(QString("INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, RateA, RateB, RateC, RateD, RateE, "
                           "RateF, RateG, RateH) VALUES ('@@', '@@001', '@@ FIRST EXAM', 101, 102, 103, 104, 105, 106, 107, 108), "
                           "('@@', '@@002', '@@ FOLLOW-UP EXAM', 201, 202, 203, 204, 205, 206, 207, 208)")
                       .replace("@@", s));
        // An examination of another section is never offered.
        db.Run("INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description) VALUES ('EL', 'AU009', 'AU ELSEWHERE')");
        db.ClearLog();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        setUi(nullptr);
    }
};

class CodeSearchListing : public CodeSearch, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(CodeSearchListing, FoundPickedCancelledAndNotFound) {
    const ListingCase& c = GetParam();
    scripted->onAnyModal([](QWidget* w) { ADD_FAILURE() << "a listing was shown: " << w->objectName().toStdString(); });
    ASSERT_TRUE(search.SearchListing(c.exact, c.type));
    EXPECT_EQ(c.record(search), c.exactRecord);
    scripted->onAnyModal(nullptr);

    QStringList listed;
    scripted->onModal(c.pickList, [&](QWidget* w) {
        auto* list = w->findChild<QTableWidget*>("grdList");
        for (int r = 0; r < list->rowCount(); ++r) {
            listed << list->item(r, 0)->text();
            if (list->item(r, 0)->text() == c.pick) list->selectRow(r);
        }
        QTest::keyClick(list, Qt::Key_Return);
    });
    ASSERT_TRUE(search.SearchListing(c.partial, c.type));
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(c.record(search), c.pickRecord);

    // Closed without a choice, or nothing to choose: false, and the record keeps the choice.
    scripted->onModal(c.pickList, [](QWidget*) {});
    EXPECT_FALSE(search.SearchListing(c.partial, c.type));
    scripted->onModal(c.pickList, [](QWidget* w) {
        EXPECT_EQ(w->findChild<QTableWidget*>("grdList")->rowCount(), 0);
        QTest::mouseClick(w->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
    });
    EXPECT_FALSE(search.SearchListing("NOTHING'S HERE", c.type));
    EXPECT_EQ(c.record(search), c.pickRecord);
    EXPECT_EQ(scripted->modalsShown(), (QStringList{c.pickList, c.pickList, c.pickList}));

    // Outside search mode only an exact entry is found; no listing opens.
    search.SearchMode = false;
    scripted->onAnyModal([](QWidget* w) { ADD_FAILURE() << "a listing was shown: " << w->objectName().toStdString(); });
    EXPECT_FALSE(search.SearchListing(c.partial, c.type));
    EXPECT_TRUE(search.SearchListing(c.exact, c.type));
    EXPECT_EQ(c.record(search), c.exactRecord);
}

INSTANTIATE_TEST_SUITE_P(Types, CodeSearchListing, ::testing::ValuesIn(listingCases()),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(CodeSearch, TheStatementsTakeTheTextAsAValue) {
    scripted->onModal("frmListDoctor", [](QWidget*) {});
    EXPECT_FALSE(search.SearchListing("O'B", clsCodeSearch::ListDoctor));
    const QStringList sent = db.Log();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[0].endsWith("Where (DoctorID = 'O''B' Or LastName = 'O''B')")) << sent[0].toStdString();
    EXPECT_TRUE(sent[1].endsWith("Where (DoctorID Like 'O''B%' Or IsNull(LastName, '') Like 'O''B%') "
                                 "Order By LastName, FirstName, DoctorID"))
        << sent[1].toStdString();
}

TEST_F(CodeSearch, AListingTypeTheComponentDoesNotHaveFindsNothing) {
    for (int type : {3, 13, 22, 30, -1}) EXPECT_FALSE(search.SearchListing("01", type)) << type;
    EXPECT_TRUE(db.Log().isEmpty());
    EXPECT_TRUE(scripted->modalsShown().isEmpty());

    clsCodeSearch unconnected;
    EXPECT_THROW(unconnected.SearchListing("01", clsCodeSearch::ListReligion), DbError);
}

}  // namespace

// The pick list of every look-up shows each column whole within its window: the code and
// the rate as wide as their texts, the description (the column read first) whole and taking
// whatever width is left, so that no column runs out of sight or stretches over the rest.
TEST(ComponentPickListColumns, EachColumnShowsItsTextWholeAndTheDescriptionTakesTheRest) {
    ScriptedUi& scripted = ScriptedUi::install();
    const QStringList fields{"Code", "Name", "RateA"};
    const QVector<QVector<QVariant>> rows = {
        {"HS001", "2D ECHOCARDIOGRAPHY WITH COLOR FLOW DOPPLER STUDY", QVariant::fromValue(Currency(12345.5))},
        {"HS002", "HOLTER MONITORING 24 HOURS", QVariant::fromValue(Currency(850))},
        {"HS10345", "ECG", QVariant::fromValue(Currency(0))},
    };
    ComponentPickList list("frmListHSExam", "Hospital Services", {"Code", "Description", "Rate A"}, fields,
                           [&](const QString&) { return Recordset(fields, rows); });
    bool checked = false;
    scripted.onModal("frmListHSExam", [&](QWidget* w) {
        checked = true;
        QCoreApplication::processEvents();
        const QTableWidget* grid = list.grdList;
        const QHeaderView* header = grid->horizontalHeader();
        const QFontMetrics metrics(grid->font());
        int total = 0;
        for (int c = 0; c < grid->columnCount(); ++c) {
            SCOPED_TRACE(grid->horizontalHeaderItem(c)->text().toStdString());
            int widest = QFontMetrics(header->font()).horizontalAdvance(grid->horizontalHeaderItem(c)->text());
            for (int r = 0; r < grid->rowCount(); ++r) widest = std::max(widest, metrics.horizontalAdvance(grid->item(r, c)->text()));
            EXPECT_GE(header->sectionSize(c), widest + 6);
            // The code and the rate are not stretched beyond what they show.
            if (c != 1) EXPECT_LE(header->sectionSize(c), widest + 40);
            total += header->sectionSize(c);
        }
        // Every column is in sight: nothing runs past the list's right edge.
        EXPECT_LE(total, grid->viewport()->width());
        EXPECT_EQ(header->sectionSize(1), grid->viewport()->width() - header->sectionSize(0) - header->sectionSize(2));
        QTest::mouseClick(list.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_FALSE(list.Run("H"));
    EXPECT_TRUE(checked);
    setUi(nullptr);
}
