// The generic lookup list, driven as its callers and a person use it.
#include "shell/GridColumns.h"
#include "LookupTestSupport.h"
#include "lookups/GridDataSource.h"
#include "lookups/frmUtilities.h"
#include "platform/report/Report.h"
#include "platform/vb/Clock.h"
#include "shell/ModGrid.h"
#include "shell/Twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace ar::test {
namespace {

// A calling window with the boxes that the live list types write into.
struct Caller {
    std::unique_ptr<QWidget> window;
    QLineEdit* txtFirstCompany = nullptr;
    QLineEdit* txtClassification = nullptr;

    explicit Caller(const QString& name) : window(std::make_unique<QWidget>()) {
        window->setObjectName(name);
        auto* layout = new QVBoxLayout(window.get());
        txtFirstCompany = new QLineEdit(QStringLiteral("UNCHANGED"), window.get());
        txtFirstCompany->setObjectName(QStringLiteral("txtFirstCompany"));
        txtClassification = new QLineEdit(QStringLiteral("UNCHANGED"), window.get());
        txtClassification->setObjectName(QStringLiteral("txtClassification"));
        layout->addWidget(txtFirstCompany);
        layout->addWidget(txtClassification);
    }
};

class frmUtilitiesTest : public LookupTest {
protected:
    frmUtilities& list = frmUtilities::instance();

    void TearDown() override {
        vb::clearClockOverride();
        gReport.reset();
        LookupTest::TearDown();
    }

    // Binds rows of two or more text columns, as a caller does before showing the list.
    void bind(const QStringList& fields, const QList<QStringList>& rows) {
        QVector<QVector<QVariant>> data;
        for (const QStringList& r : rows) {
            QVector<QVariant> row;
            for (const QString& v : r) row << v;
            data << row;
        }
        SetDataSource(list.Grid1, Recordset(fields, data));
    }

    void bindColumn1(const QStringList& values) {
        QList<QStringList> rows;
        int n = 0;
        for (const QString& v : values) rows << QStringList{v, QString::number(++n)};
        bind({"Name", "Code"}, rows);
    }

    void show(qint16 type, std::function<void()> drive) {
        gUtilityListType = type;
        scripted->onModal("frmUtilities", [drive](QWidget*) { drive(); });
        list.Show();
    }

    QString heading(int col) const {
        const QTableWidgetItem* item = list.Grid1->horizontalHeaderItem(col);
        return item ? item->text() : QString();
    }
};

TEST_F(frmUtilitiesTest, TheLivePicksWriteTheirColumnIntoTheCallersBox) {
    struct Case {
        qint16 type;
        const char* window;
        const char* caption;
        const char* headings[2];
        int widths[2];
        Qt::Alignment column2;
        int gridWidth;
        const char* written;
        bool classification;
    } cases[] = {
        {14000, "frmAgingOptions", "List of Companies", {"Company Name", "Acct. No."}, {4000, 1200}, Qt::AlignRight, 5510, "A-200", false},
        {20005, "frmMovementOptions", "List of Companies", {"Company Name", "Acct. No."}, {4000, 1200}, Qt::AlignRight, 5510, "BETA CORP", false},
        {14200, "frmAgingOptions", "List of Business Classes", {"Name", "Code"}, {4000, 1000}, Qt::AlignLeft, 5310, "BETA CORP", true},
    };
    const std::function<void()> picks[] = {
        [&] { QTest::keyClick(list.Grid1, Qt::Key_Return); },
        [&] { QTest::keyClick(list.txtSearch, Qt::Key_Return); },
        [&] { QTest::mouseClick(list.cmdOK, Qt::LeftButton); },
        [&] { doubleClickRow(list.Grid1, 1, 1); },
    };
    for (const auto& c : cases) {
        for (const auto& pick : picks) {
            Caller caller(c.window);
            bind({"Company", "AccountNum"}, {{"ACME", "A-100"}, {" beta corp ", " a-200 "}, {"GAMMA", "C-300"}});
            show(c.type, [&] {
                EXPECT_EQ(list.windowTitle(), c.caption);
                EXPECT_EQ(heading(1), c.headings[0]);
                EXPECT_EQ(heading(2), c.headings[1]);
                EXPECT_EQ(list.Grid1->columnWidth(0), 0);
                EXPECT_GE(list.Grid1->columnWidth(1), ColumnPixels(list.Grid1, c.widths[0]));  // wider when its values need it
                EXPECT_GE(list.Grid1->columnWidth(2), ColumnPixels(list.Grid1, c.widths[1]));  // wider when its values need it
                EXPECT_EQ(GridColumnAlignment(list.Grid1, 2) & Qt::AlignHorizontal_Mask, c.column2);
                EXPECT_EQ(list.GridWidthTwips(), c.gridWidth);
                EXPECT_EQ(list.Row(), 1);
                EXPECT_EQ(list.lblRecNum->text(), "1  out of  3");
                QTest::keyClick(list.txtSearch, Qt::Key_Down);
                EXPECT_EQ(list.lblRecNum->text(), "2  out of  3");
                pick();
            });
            QLineEdit* box = c.classification ? caller.txtClassification : caller.txtFirstCompany;
            EXPECT_EQ(box->text(), c.written) << c.type;
            EXPECT_FALSE(list.isVisible());
            EXPECT_EQ(list.windowTitle(), "Utility Form");  // unloaded: back to the design state
        }
    }
}

TEST_F(frmUtilitiesTest, LeavingWithoutAPickLeavesTheBoxAsItWas) {
    const std::function<void()> leave[] = {
        [&] { QTest::keyClick(list.txtSearch, Qt::Key_Escape); },
        [&] { QTest::keyClick(list.Grid1, Qt::Key_Escape); },
        [&] { QTest::mouseClick(list.cmdExit, Qt::LeftButton); },
    };
    for (const auto& how : leave) {
        Caller caller("frmAgingOptions");
        bind({"Company", "AccountNum"}, {{"ACME", "A-100"}});
        show(14000, [&] {
            EXPECT_EQ(list.lblRecNum->text(), "1  out of  1");
            how();
            EXPECT_FALSE(list.isVisible());
        });
        EXPECT_EQ(caller.txtFirstCompany->text(), "UNCHANGED");
    }
}

TEST_F(frmUtilitiesTest, AnEmptyListCountsNothingAndPicksNothing) {
    Caller caller("frmAgingOptions");
    bind({"Company", "AccountNum"}, {});
    show(14000, [&] {
        EXPECT_EQ(list.lblRecNum->text(), "0  out of  0");
        QTest::keyClick(list.txtSearch, Qt::Key_Return);
        QTest::mouseClick(list.cmdOK, Qt::LeftButton);
        EXPECT_TRUE(list.isVisible());
    });
    EXPECT_EQ(caller.txtFirstCompany->text(), "UNCHANGED");
}

TEST_F(frmUtilitiesTest, TypingSearchesTheFirstColumnIncrementally) {
    bindColumn1({"AAA", "ABC", "ABD", "B/1", "BC"});
    show(14000, [&] {
        auto type = [&](const char* keys) { QTest::keyClicks(list.txtSearch, keys); };
        type("a");
        EXPECT_EQ(list.Row(), 1);
        type("b");
        EXPECT_EQ(list.txtSearch->text(), "AB");
        EXPECT_EQ(list.Row(), 2);
        type("x");  // matches nothing: the row stays
        EXPECT_EQ(list.Row(), 2);
        type("?");  // refused by the key filter
        EXPECT_EQ(list.txtSearch->text(), "ABX");
        // Backspace searches with the text before the deletion.
        QTest::keyClick(list.txtSearch, Qt::Key_Backspace);
        EXPECT_EQ(list.Row(), 2);
        list.txtSearch->setText("AB");
        QTest::keyClick(list.txtSearch, Qt::Key_Down);
        QTest::keyClick(list.txtSearch, Qt::Key_Down);
        EXPECT_EQ(list.Row(), 4);
        list.txtSearch->setCursorPosition(2);
        QTest::keyClick(list.txtSearch, Qt::Key_Backspace);
        EXPECT_EQ(list.txtSearch->text(), "A");
        EXPECT_EQ(list.Row(), 2);  // the first row matching "AB"
        QTest::keyClick(list.txtSearch, Qt::Key_Down);
        QTest::keyClick(list.txtSearch, Qt::Key_Backspace);  // one character left: back to row 1
        EXPECT_EQ(list.txtSearch->text(), "");
        EXPECT_EQ(list.Row(), 1);
        // A slash is typed but searches with the text before it.
        type("b");
        EXPECT_EQ(list.Row(), 4);
        QTest::keyClick(list.txtSearch, Qt::Key_Down);
        type("/");
        EXPECT_EQ(list.txtSearch->text(), "B/");
        EXPECT_EQ(list.Row(), 1);  // fewer than two characters before it
        // A comma cannot start the text, and only one may be typed.
        list.txtSearch->clear();
        type(", a,b,");
        EXPECT_EQ(list.txtSearch->text(), "A,B");
        QTest::keyClick(list.txtSearch, Qt::Key_Escape);
    });
}

TEST_F(frmUtilitiesTest, PagingFromTheSearchBoxAndJumpingInTheGrid) {
    QStringList names;
    for (int i = 1; i <= 30; ++i) names << QString("N%1").arg(i, 2, 10, QChar('0'));
    names[19] = "ZED";
    bindColumn1(names);
    show(14000, [&] {
        struct Move { int from; Qt::Key key; int to; } moves[] = {
            {1, Qt::Key_PageDown, 23}, {10, Qt::Key_PageDown, 30}, {8, Qt::Key_PageDown, 30},
            {30, Qt::Key_PageUp, 8}, {24, Qt::Key_PageUp, 1}, {25, Qt::Key_PageUp, 3}, {23, Qt::Key_PageUp, 1},
            {2, Qt::Key_Up, 1}, {3, Qt::Key_Up, 2}, {1, Qt::Key_Up, 1}, {30, Qt::Key_Down, 30},
        };
        for (const auto& m : moves) {
            QTest::keyClick(list.Grid1, Qt::Key_Home);
            for (int i = 1; i < m.from; ++i) QTest::keyClick(list.txtSearch, Qt::Key_Down);
            ASSERT_EQ(list.Row(), m.from);
            QTest::keyClick(list.txtSearch, m.key);
            EXPECT_EQ(list.Row(), m.to) << m.from << " " << m.key;
            EXPECT_EQ(list.lblRecNum->text(), QString("%1  out of  30").arg(m.to));
        }
        QTest::keyClick(list.Grid1, Qt::Key_End);
        EXPECT_EQ(list.Row(), 30);
        QTest::keyClick(list.Grid1, Qt::Key_Z, Qt::ShiftModifier);  // Shift: no jump
        EXPECT_EQ(list.Row(), 30);
        QTest::keyClick(list.Grid1, Qt::Key_Z);
        EXPECT_EQ(list.Row(), 20);
        QTest::keyClick(list.Grid1, Qt::Key_Q);  // nothing begins with Q
        EXPECT_EQ(list.Row(), 20);
        // Coming back to the window selects row 1 again; the search text stays.
        list.txtSearch->setText("KEEP");
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&list, &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&list, &activate);
        EXPECT_EQ(list.Row(), 1);
        EXPECT_EQ(list.txtSearch->text(), "KEEP");
        // A click copies the row's first column into the search box.
        const QRect cell = list.Grid1->visualRect(list.Grid1->model()->index(2, 1));
        QTest::mouseClick(list.Grid1->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(list.txtSearch->text(), "N03");
    });
}

TEST_F(frmUtilitiesTest, ListsWithoutACallerTakeTheirLayouts) {
    // Rows of the right width for each layout, so that every heading lands on a column.
    auto bindWide = [&](int fields, const QStringList& first) {
        QStringList names;
        QList<QStringList> rows;
        for (int f = 0; f < fields; ++f) names << QString("F%1").arg(f);
        QStringList row = first;
        while (row.size() < fields) row << "x";
        rows << row;
        bind(names, rows);
    };
    bindWide(6, {"Juan", "1"});
    show(2, [&] { EXPECT_EQ(list.windowTitle(), "Discharge Notice"); });
    bind({"A", "B"}, {{"1", "2"}, {"3", "4"}});
    show(2, [&] {
        EXPECT_EQ(list.windowTitle(), "List of Discharge Notices");
        EXPECT_EQ(heading(5), "Date" + QString(21, ' ') + "Time");
    });
    bind({"Room", "Rate"}, {{"101", "1234.5"}, {"102", " 800 "}});
    show(3, [&] {
        EXPECT_EQ(list.windowTitle(), "Room Rates");
        EXPECT_EQ(list.Grid1->item(0, 2)->text(), "1,234.50");
        EXPECT_EQ(list.Grid1->item(1, 2)->text(), "800.00");
    });
    bindWide(11, {" r123 "});
    show(4, [&] {
        EXPECT_EQ(list.windowTitle(), "Charge Slip with Reference #R123");
        EXPECT_EQ(list.cmdOK->text(), "&Print");
        EXPECT_EQ(list.Grid1->columnCount(), 12);
        QList<int> seen;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(list.Grid1, Qt::Key_Right);
            seen << list.LeftCol();
        }
        EXPECT_EQ(seen, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        QTest::keyClick(list.Grid1, Qt::Key_Left);
        EXPECT_EQ(list.LeftCol(), 6);
        QTest::keyClick(list.Grid1, Qt::Key_Return);  // "&Print" is only a caption
        QTest::mouseClick(list.cmdOK, Qt::LeftButton);
        EXPECT_TRUE(list.isVisible());
    });
    EXPECT_EQ(list.cmdOK->text(), "&Ok");
    bind({"Company", "Code"}, {{"ACME", "1"}});
    show(30000, [&] {
        EXPECT_TRUE(list.Grid1->horizontalHeaderItem(1)->font().bold());
        EXPECT_EQ(list.Grid1->horizontalHeaderItem(2)->textAlignment(), int(Qt::AlignCenter));
    });
    bindWide(6, {"a"});
    show(3000, [&] { EXPECT_EQ(heading(6), "F"); });
    // A type without a layout shows the rows as they came and closes on Enter.
    bind({"Field1", "Field2"}, {{"a", "b"}});
    show(28, [&] {
        EXPECT_EQ(list.windowTitle(), "Utility Form");
        EXPECT_EQ(heading(1), "Field1");
        QTest::keyClick(list.Grid1, Qt::Key_Return);
        EXPECT_FALSE(list.isVisible());
    });
    // A type whose Enter does nothing stays open.
    bind({"Field1", "Field2"}, {{"a", "b"}});
    show(8000, [&] {
        QTest::keyClick(list.Grid1, Qt::Key_Return);
        EXPECT_TRUE(list.isVisible());
    });
}

TEST_F(frmUtilitiesTest, EveryListTypeHasOneLayout) {
    const QList<qint16> types = frmUtilities::LaidOutTypes();
    const std::set<qint16> distinct(types.begin(), types.end());
    EXPECT_EQ(types.size(), 71);  // 68 without a caller and the 3 live ones
    EXPECT_EQ(distinct.size(), size_t(types.size()));
}

TEST_F(frmUtilitiesTest, TheBusinessClassesPrintTheirAgingReport) {
    vb::setClockOverride(QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
    gReportViewerSize = "100";  // as start-up loads it
    struct Case { qint16 type; const char* file; int values; } cases[] = {
        {20002, "agingspecification.rpt", 4},
        {20003, "agingspecification_summary.rpt", 5},
    };
    for (const auto& c : cases) {
        QString file;
        QVariantList given;
        // The viewer shows the open report; what it was given is read while it is up.
        scripted->onAnyModal([&](QWidget*) {
            ASSERT_TRUE(gReport);
            file = gReport->FileName();
            for (const auto& field : gReport->ParameterFields())
                if (field.HasCurrentValue()) given << field.CurrentValue();
        });
        bind({"Name", "Code"}, {{"GOVERNMENT", "gov "}, {"PRIVATE", "PRV"}});
        show(c.type, [&] {
            EXPECT_EQ(list.windowTitle(), "List of Business Classes");
            QTest::keyClick(list.Grid1, Qt::Key_Return);
            EXPECT_TRUE(list.isVisible());  // the list stays open
            QTest::keyClick(list.Grid1, Qt::Key_Escape);
        });
        EXPECT_TRUE(file.endsWith(c.file)) << file.toStdString();
        ASSERT_EQ(given.size(), c.values);
        EXPECT_EQ(given[0].toString(), "GOV");
        EXPECT_EQ(given[1].toDate(), QDate(1996, 1, 1));
        EXPECT_EQ(given[2].toDate(), QDate(2026, 3, 9));  // the workstation's today
        EXPECT_EQ(given[3].toString(), "3");
        if (c.values == 5) {
            EXPECT_EQ(given[4].toString(), "");
        }
        EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
    }
    EXPECT_EQ(scripted->modalsShown().filter("frmReportViewer").size(), 2);
}

}  // namespace
}  // namespace ar::test
