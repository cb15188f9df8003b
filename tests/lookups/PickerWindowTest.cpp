// Every look-up and picker goes through the one base: opened again and again with the same
// rows it opens at the same size, centred on the window that opened it, wherever that
// window has moved since.
#include "lookups/PickerWindow.h"
#include "platform/ui/QtUi.h"
#include "shell/GridColumns.h"
#include "ui/ModalDriver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ar;

namespace {

// A look-up of occupants: filled anew and fitted to its rows at every load, as the
// program's look-ups are.
class OccupantLookUp : public PickerWindow {
public:
    OccupantLookUp() {
        auto* layout = new QVBoxLayout(this);
        list = new QTreeWidget;
        list->setHeaderLabels({"Code", "Occupant"});
        PrepareRowList(list);
        layout->addWidget(list);
        SetList(list);
        InstallKeyPreview();
        resize(200, 150);  // designed narrower than its rows need, as the look-ups are
    }
    QTreeWidget* list = nullptr;

protected:
    void Form_Load() override {
        list->clear();
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{"D0001", "DR. DELA PAZ, ROSARIO MARIA SANTOS-VILLANUEVA"}));
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{"D0002", "DR. REYES, JOSE"}));
        list->setColumnWidth(0, 60);
        FitColumnsToContent(list);
    }
    void Pick() override { Unload(); }
};

class PickerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setUi(nullptr);
        setUi(std::make_unique<QtUi>());
    }
    void TearDown() override { setUi(nullptr); }
};

TEST_F(PickerWindowTest, OpenedAgainWithTheSameRowsItOpensAtTheSameSizeCentredOnItsOwner) {
    QMainWindow owner;
    owner.setGeometry(20, 40, 600, 500);
    owner.show();
    ui().setMainWindow(&owner);
    QApplication::processEvents();
    OccupantLookUp lookUp;
    const auto openAndLeave = [&] {
        QRect shown;
        whenModal<QDialog>([&](QDialog* d) {
            shown = d->geometry();
            EXPECT_FALSE(lookUp.list->horizontalScrollBar()->isVisible());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        lookUp.Show();
        return shown;
    };
    const auto centreOffset = [&](const QRect& shown) { return shown.center() - owner.frameGeometry().center(); };

    // The very first opening is placed before the desktop has framed the window, with room
    // left for a title bar; from then on each opening stands exactly where the one before did.
    const QRect unframed = openAndLeave();
    ASSERT_TRUE(unframed.isValid());
    const QRect first = openAndLeave();
    EXPECT_EQ(first.size(), unframed.size());
    EXPECT_EQ(first.x(), unframed.x());
    for (int opening = 2; opening < 9; ++opening) {
        SCOPED_TRACE(opening);
        EXPECT_EQ(openAndLeave(), first);
    }
    // The owner moved: the look-up follows it, the same size, centred on it as before.
    const QPoint before = centreOffset(first);
    owner.move(150, 180);
    QApplication::processEvents();
    const QRect moved = openAndLeave();
    EXPECT_EQ(moved.size(), first.size());
    EXPECT_EQ(centreOffset(moved), before);
    EXPECT_EQ(openAndLeave(), moved);
}

}  // namespace

namespace {

// A picker made without a close box leaves by its buttons and keys only: the desktop's close
// request (a close box the window manager draws anyway, Alt+F4) leaves it open. One made with
// a close box closes on it, without a choice.
TEST_F(PickerWindowTest, TheDesktopsCloseLeavesOnlyAPickerThatHasACloseBox) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "with a close box" : "without one");
        OccupantLookUp lookUp;
        lookUp.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              (closeBox ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));
        bool stayed = false;
        whenModal<QDialog>([&](QDialog* d) {
            QCloseEvent desktopClose;
            QSpontaneKeyEvent::setSpontaneous(&desktopClose);
            // As the desktop's event arrives: sendEvent would mark it the program's own.
            qApp->notify(d, &desktopClose);
            QApplication::processEvents();
            stayed = d->isVisible();
            if (stayed) QTest::keyClick(d, Qt::Key_Escape);
        });
        lookUp.Show();
        EXPECT_EQ(stayed, !closeBox);
        EXPECT_FALSE(lookUp.isVisible());
    }
}

}  // namespace
