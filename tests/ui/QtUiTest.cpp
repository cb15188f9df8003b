// The program's own Ui: real modal loops, MDI children, dialogs and the hourglass, driven
// offscreen from inside their loops.
#include "ModalDriver.h"
#include "platform/ui/QtUi.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/TitleBarWidth.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QKeyEvent>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QFileInfo>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

namespace ar {
namespace {

Qt::CursorShape pointer() {
    const QCursor* c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

class QtUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        setUi(nullptr);
        setUi(std::make_unique<QtUi>());
        ui().setAppTitle("Receivables");
    }
    void TearDown() override { setUi(nullptr); }

    // The main window of the frame with its work area, shown at `size` (the default when
    // empty), and the area given to the Ui for the child windows.
    static QMdiArea* showWorkArea(QMainWindow& main, QSize size = {}) {
        auto* area = new QMdiArea;
        main.setCentralWidget(area);
        if (size.isValid()) main.resize(size);
        main.show();
        ui().setMdiArea(area);
        return area;
    }
};

// -------------------------------------------------------------------------------------------
// Modal windows

TEST_F(QtUiTest, ModalDialogAnswersItsResult) {
    QDialog dialog;
    whenModal<QDialog>([](QDialog* d) { d->accept(); });
    EXPECT_EQ(ui().showModal(&dialog), QDialog::Accepted);
    whenModal<QDialog>([](QDialog* d) { d->reject(); });
    EXPECT_EQ(ui().showModal(&dialog), QDialog::Rejected);
}

TEST_F(QtUiTest, PlainWidgetRunsModallyUntilItCloses) {
    QWidget owner;
    auto* w = new QWidget(&owner);  // a child widget, as windows built inside others are
    bool modalWhileOpen = false;
    whenModal<QWidget>([&](QWidget* shown) {
        modalWhileOpen = shown == w && shown->isWindow() && shown->windowModality() == Qt::ApplicationModal;
        shown->showMinimized();      // minimising is not closing
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), shown);
        shown->close();
    });
    EXPECT_EQ(ui().showModal(w), 0);
    EXPECT_TRUE(modalWhileOpen);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
}

// A window shown modally opens at the size of its contents, centred over the main window;
// one that placed itself partly off the screen, or is taller than it, is brought whole onto
// it, title bar included.
TEST_F(QtUiTest, AModalWindowOpensWholeOnTheScreen) {
    QMainWindow main;
    main.setGeometry(100, 100, 900, 700);
    main.show();
    ui().setMainWindow(&main);
    const QRect area = main.screen()->availableGeometry();

    QWidget plain;
    auto* layout = new QVBoxLayout(&plain);
    auto* content = new QLabel("x");
    content->setMinimumSize(500, 300);
    layout->addWidget(content);
    QRect shownAt;
    whenModal<QWidget>([&](QWidget* w) {
        shownAt = w->geometry();
        w->close();
    });
    ui().showModal(&plain);
    EXPECT_GE(shownAt.width(), 500);
    // Over the middle of the main window (the desktop's frames may shift it by a few pixels).
    EXPECT_LE(std::abs(shownAt.center().x() - main.frameGeometry().center().x()), 16);
    EXPECT_TRUE(main.frameGeometry().contains(shownAt.center()));

    QDialog high;
    high.resize(400, area.height() * 2);
    high.move(area.left() + 10, area.top() - 200);
    whenModal<QDialog>([&](QDialog* d) {
        shownAt = d->geometry();
        d->accept();
    });
    ui().showModal(&high);
    EXPECT_TRUE(area.contains(shownAt.topLeft()));
    EXPECT_LE(shownAt.height(), area.height());
    // Room above it for the title bar the desktop adds, which its height leaves too.
    const int titleBar = high.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &high);
    EXPECT_GE(shownAt.top(), area.top() + titleBar);
    EXPECT_LE(shownAt.height(), area.height() - titleBar);
    ui().setMainWindow(nullptr);
}

// A window opened, closed and opened again (each window lives for the run) opens where it
// opened the first time, a dialog as any other window, and keeps a place it gave itself;
// also where the desktop draws no frames, so that the room left for a title bar is left once.
TEST_F(QtUiTest, AModalWindowOpensWhereItOpenedBefore) {
    QMainWindow main;
    main.setGeometry(100, 100, 900, 700);
    main.show();
    ui().setMainWindow(&main);
    QDialog dialog;
    dialog.resize(300, 200);
    QWidget plain;
    plain.resize(300, 200);
    QWidget placed;
    placed.resize(300, 200);
    placed.move(150, 180);
    for (QWidget* window : {static_cast<QWidget*>(&dialog), &plain, &placed}) {
        // Without a frame, as every window is on a desktop without a window manager.
        window->setWindowFlag(Qt::FramelessWindowHint);
        std::vector<QRect> shownAt;
        for (int opening = 0; opening < 3; ++opening) {
            whenModal<QWidget>([&](QWidget* w) {
                shownAt.push_back(w->geometry());
                w->close();
            });
            ui().showModal(window);
        }
        ASSERT_EQ(shownAt.size(), 3u);
        EXPECT_EQ(shownAt[1], shownAt[0]);
        EXPECT_EQ(shownAt[2], shownAt[0]);
        if (window == &placed) EXPECT_EQ(shownAt[0].left(), 150);
    }
    ui().setMainWindow(nullptr);
}

TEST_F(QtUiTest, ModalLoopEndsWhenTheWindowIsDeleted) {
    auto* w = new QWidget;
    whenModal<QWidget>([](QWidget* shown) { delete shown; });
    EXPECT_EQ(ui().showModal(w), 0);
}

// -------------------------------------------------------------------------------------------
// Child windows of the MDI frame

// The working list, opened maximized, is maximized again when a window shown over it closes.
TEST_F(QtUiTest, AChildOpenedMaximizedComesBackMaximized) {
    QMainWindow main;
    QMdiArea* area = showWorkArea(main, {800, 600});
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    auto* list = new QWidget;
    auto* registration = new QWidget;
    ui().showChild(list, true);
    QMdiSubWindow* listFrame = area->activeSubWindow();
    ASSERT_TRUE(listFrame && listFrame->isMaximized());
    ui().showChild(registration);
    EXPECT_NE(area->activeSubWindow(), listFrame);
    EXPECT_FALSE(area->activeSubWindow()->isMaximized());
    registration->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(area->activeSubWindow(), listFrame);
    EXPECT_TRUE(listFrame->isMaximized());
}

// A maximized window lends its title to the main window; when it closes the main window
// reads its own title again, with no window controls left in the menu bar.
TEST_F(QtUiTest, AMaximizedChildThatClosesTakesItsTitleAlong) {
    QMainWindow main;
    main.setWindowTitle("Patient Accounts Receivable");
    main.menuBar()->addMenu("&File");
    QMdiArea* area = showWorkArea(main, {800, 600});

    auto* list = new QWidget;  // the working list, maximized under every window
    ui().showChild(list, true);
    auto* w = new QWidget;
    w->setWindowTitle("Doctors' Disbursement");
    ui().showChild(w, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.windowTitle().contains("Doctors' Disbursement")) << main.windowTitle().toStdString();
    w->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(main.windowTitle().contains("Doctors' Disbursement")) << main.windowTitle().toStdString();

    // Opened again, it is maximized with its title as before.
    ui().showChild(w, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(area->activeSubWindow()->isMaximized());
    EXPECT_TRUE(main.windowTitle().contains("Doctors' Disbursement")) << main.windowTitle().toStdString();
    delete w;
    delete list;
}

// A group shown as the window loads again makes it taller: its frame grows with it instead
// of squeezing the boxes.
TEST_F(QtUiTest, AFrameGrowsWithWhatItsWindowShows) {
    QMainWindow main;
    QMdiArea* area = showWorkArea(main, {1000, 800});

    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(new QLabel("Report Date"));
    auto* group = new QLabel("ALL  BANK COPY  LOCAL COPY");
    group->setMinimumHeight(300);
    group->hide();
    layout->addWidget(group);
    ui().showChild(w);
    QMdiSubWindow* frame = area->subWindowList().first();
    w->close();
    group->show();
    ui().showChild(w);
    QCoreApplication::processEvents();
    EXPECT_GE(frame->height(), frame->sizeHint().height());
    EXPECT_GE(w->height(), 300);
    delete w;
}

// A tall window opened after others (placed lower down by the area) is kept within the
// area, its bottom edge, where its buttons are, in reach; a window that fits keeps its size.
TEST_F(QtUiTest, AChildWindowIsShownWithinTheArea) {
    QMainWindow main;
    QMdiArea* area = showWorkArea(main, {900, 600});
    QList<QWidget*> windows;
    for (int height : {100, 100, 100, 2000}) {
        auto* w = new QWidget;
        auto* layout = new QVBoxLayout(w);
        auto* content = new QLabel("Beginning Balance");
        content->setMinimumSize(300, 50);
        content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        layout->addWidget(content);
        w->resize(400, height);
        content->setMinimumHeight(50);
        windows << w;
        ui().showChild(w);
    }
    QCoreApplication::processEvents();
    const QRect room(QPoint(0, 0), area->viewport()->size());
    for (QMdiSubWindow* frame : area->subWindowList())
        EXPECT_TRUE(room.contains(frame->geometry())) << frame->geometry().height() << " in " << room.height();
    QMdiSubWindow* small = area->subWindowList().first();
    EXPECT_GE(small->height(), small->sizeHint().height()) << "a window that fits is not squeezed";
    qDeleteAll(windows);
}

TEST_F(QtUiTest, ChildWindowKeepsOneFrameForTheRun) {
    QMainWindow main;
    QMdiArea* area = showWorkArea(main);

    auto* w = new QWidget;
    w->setWindowTitle("Aging of Accounts");
    ui().showChild(w);
    ASSERT_EQ(area->subWindowList().size(), 1);
    QMdiSubWindow* frame = area->subWindowList().first();
    EXPECT_EQ(frame->widget(), w);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(area->activeSubWindow(), frame);

    frame->showMinimized();
    EXPECT_TRUE(frame->isVisible()) << "minimising closed the frame";
    frame->showNormal();
    EXPECT_TRUE(w->isVisible());

    // The window unloads itself: its frame goes with it, the window object stays.
    w->close();
    EXPECT_FALSE(frame->isVisible());

    ui().showChild(w, true);
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList().first(), frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(w->isVisible());

    // The close box of the frame does the same.
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_FALSE(w->isVisible());

    delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

// A dialog closed by its buttons only (its Esc set to leave nothing, after its controls were
// made) stays open on Esc wherever the focus is, shown modally or in the main window; its
// Cancel still closes it.
TEST_F(QtUiTest, ADialogWhoseEscIsItsControlsStaysOpenOnEsc) {
    for (const bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "modal" : "in the main window");
        QMainWindow main;
        showWorkArea(main);
        if (modal) ui().setMdiArea(nullptr);
        QDialog info;
        info.setWindowTitle("Accounts Receivable Information");
        auto* layout = new QVBoxLayout(&info);
        auto* head = new QLineEdit(&info);
        auto* cancel = new QPushButton("&Cancel", &info);
        layout->addWidget(head);
        layout->addWidget(cancel);
        QObject::connect(cancel, &QPushButton::clicked, &info, &QDialog::reject);
        SetEscLeaves(&info, EscLeaves::Not);
        SetEscLeaves(&info, EscLeaves::Not);  // given twice, kept once
        const auto pressEsc = [&] {
            for (QWidget* focus : {static_cast<QWidget*>(head), static_cast<QWidget*>(cancel)}) {
                focus->setFocus();
                QTest::keyClick(focus, Qt::Key_Escape);
                EXPECT_TRUE(info.isVisible());
            }
            QTest::mouseClick(cancel, Qt::LeftButton);
            EXPECT_FALSE(info.isVisible());
        };
        if (modal) {
            whenModal<QDialog>([&](QDialog*) { pressEsc(); });
            ui().showModal(&info);
        } else {
            ui().showChild(&info);
            pressEsc();
            info.setParent(nullptr);
        }
    }
}

// A window gives Esc no meaning unless its setting does: with none, Esc that no box takes
// does nothing, its Cancel notwithstanding. Set to leave by its button, Esc leaves the
// window by its own Cancel (which may ask first); a window without one, or one that takes
// Esc itself, keeps it.
TEST_F(QtUiTest, EscLeavesAChildWindowByItsOwnCancel) {
    QMainWindow main;
    showWorkArea(main);
    auto* registration = new QWidget;
    registration->setWindowTitle("Beginning Balance");
    auto* layout = new QVBoxLayout(registration);
    auto* name = new QLineEdit;
    auto* save = new QPushButton("&Save");
    auto* cancel = new QPushButton("&Cancel");
    layout->addWidget(name);
    layout->addWidget(save);
    layout->addWidget(cancel);
    int cancelled = 0;
    QObject::connect(cancel, &QPushButton::clicked, registration, [&] { ++cancelled; });  // asks, and stays on No
    ui().showChild(registration);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_EQ(cancelled, 0);
    EXPECT_TRUE(registration->isVisible());
    SetEscLeaves(registration, EscLeaves::ByLeavingButton);
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(registration->isVisible());
    // A window whose keys say Esc leaves at once closes without its Cancel's question.
    SetEscLeaves(registration, EscLeaves::AtOnce);
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(registration->isVisible());

    auto* report = new QWidget;
    report->setWindowTitle("Patient Search");
    SetEscLeaves(report, EscLeaves::ByLeavingButton);
    auto* period = new QLineEdit(report);
    new QPushButton("Search", report);
    ui().showChild(report);
    period->setFocus();
    QTest::keyClick(period, Qt::Key_Escape);
    EXPECT_TRUE(report->isVisible());

    // A window that uses Esc itself (a grid's edit undone) is left alone.
    struct OwnEsc : QWidget {
        int seen = 0;
        void keyPressEvent(QKeyEvent* e) override {
            if (e->key() == Qt::Key_Escape) ++seen;
            else QWidget::keyPressEvent(e);
        }
    };
    auto* own = new OwnEsc;
    own->setWindowTitle("Transaction Entry");
    SetEscLeaves(own, EscLeaves::ByLeavingButton);
    auto* ownCancel = new QPushButton("E&xit", own);
    int left = 0;
    QObject::connect(ownCancel, &QPushButton::clicked, own, [&] { ++left; });
    ui().showChild(own);
    own->setFocus();
    QTest::keyClick(own, Qt::Key_Escape);
    EXPECT_EQ(own->seen, 1);
    EXPECT_EQ(left, 0);
    delete registration;
    delete report;
    delete own;
}

TEST_F(QtUiTest, ChildWindowWithoutMdiAreaIsAWindowOfItsOwn) {
    QWidget owner;
    auto* w = new QWidget(&owner);
    ui().showChild(w);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
}

// A small window with a long caption shows the caption whole, in the MDI frame or alone;
// a wide window keeps its width.
TEST_F(QtUiTest, AWindowNarrowerThanItsTitleIsWidened) {
    QMainWindow main;
    QMdiArea* area = showWorkArea(main, {1200, 800});
    const QString title = "Update Account Charged in Pharmacy/CSR";
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);

    auto* narrow = new QLabel("x");
    narrow->setWindowTitle(title);
    ui().showChild(narrow);
    EXPECT_GT(area->activeSubWindow()->width(), titleWidth);

    ui().setMdiArea(nullptr);
    QLabel alone("x");
    alone.setWindowTitle(title);
    ui().showChild(&alone);
    EXPECT_GT(alone.width(), titleWidth);

    QLabel wide("x");
    wide.setWindowTitle(title);
    wide.resize(titleWidth * 3, 100);
    ui().showChild(&wide);
    EXPECT_EQ(wide.width(), titleWidth * 3);
}

// A window whose size its layout fixes, or that was given a fixed size, shows its title
// whole too: modally and in the main window, at every showing.
TEST_F(QtUiTest, AWindowOfAFixedSizeIsWidenedForItsTitle) {
    const QString title = "Monthly Summary Of AR";
    for (const bool byLayout : {true, false}) {
        for (const bool modal : {true, false}) {
            SCOPED_TRACE(std::string(byLayout ? "layout of a fixed size" : "fixed size") + (modal ? ", modal" : ", child"));
            QMainWindow main;
            QMdiArea* area = showWorkArea(main, {1200, 800});
            if (modal) ui().setMdiArea(nullptr);
            QDialog window;
            window.setWindowTitle(title);
            auto* layout = new QVBoxLayout(&window);
            layout->addWidget(new QLabel("Month", &window));
            if (byLayout) layout->setSizeConstraint(QLayout::SetFixedSize);
            else window.setFixedSize(120, 60);
            QWidget* shown = &window;
            if (modal) {
                whenModal<QDialog>([](QDialog* d) { d->reject(); });
                ui().showModal(&window);
            } else {
                ui().showChild(&window);
                shown = area->activeSubWindow();
            }
            QCoreApplication::processEvents();
            EXPECT_GE(shown->width(), TitleBarWidth(title));
            if (!modal) window.close();
            window.setParent(nullptr);
        }
    }
}

// A window shown without a title of its own takes its heading's text, else its name made
// readable; a title of its own is kept, and a title set blank while open is put back.
TEST_F(QtUiTest, EveryWindowShownCarriesATitleOfItsOwn) {
    struct Case {
        const char* name;
        const char* title;
        const char* heading;
        const char* shows;
        const char* blanked;  // shown after its title was set blank while open
        bool marked = false;  // the heading is a label marked as such, not one named lblTitle
    };
    const Case cases[] = {
        {"frmORDataCorrection", " ", "OR Data Correction Entry", "OR Data Correction Entry", "OR Data Correction Entry"},
        {"frmListOfLumpsumPayments", "", nullptr, "List Of Lumpsum Payments", "List Of Lumpsum Payments"},
        {"frmAging", "", nullptr, "Aging", "Aging"},
        {"frmAccountsReceivable_byPeriod", "", nullptr, "Accounts Receivable by Period", "Accounts Receivable by Period"},
        {"frmSOABreakDownPartitionVer2", "", nullptr, "SOA Break Down Partition Ver2", "SOA Break Down Partition Ver2"},
        {"frmVerification", "Verification", "Charge Slip", "Verification", "Charge Slip"},
        {"frmRepPeriod", "", "INCOME REPORT", "INCOME REPORT", "INCOME REPORT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setObjectName(c.name);
        window.setWindowTitle(c.title);
        auto* layout = new QVBoxLayout(&window);
        if (c.heading) {
            auto* heading = new QLabel(c.heading);
            heading->setObjectName(c.marked ? "Label2_2" : "lblTitle");
            if (c.marked) heading->setProperty(kHeadingProperty, true);
            layout->addWidget(heading);
        }
        ui().showChild(&window);
        EXPECT_EQ(window.windowTitle(), c.shows);
        window.setWindowTitle(QString());
        EXPECT_EQ(window.windowTitle(), c.blanked);
        window.close();
    }

    // Modal windows too, with a title set while the window loads.
    QDialog dialog;
    dialog.setObjectName("frmReportPeriodDocReferral");
    whenModal<QDialog>([](QDialog* d) {
        d->setWindowTitle(" ");
        d->accept();
    });
    dialog.setWindowTitle("DOCTORS REFERRAL DISCOUNT");
    ui().showModal(&dialog);
    EXPECT_EQ(dialog.windowTitle(), "Report Period Doc Referral");
}

// One window opened for one report and then for another takes the heading it shows each
// time as its title; a title the window gives itself stays its own.
TEST_F(QtUiTest, ATitleTakenFromTheHeadingFollowsItAtEveryOpening) {
    QDialog dialog;
    dialog.setObjectName("frmAccountsReceivable_byPeriod");
    auto* layout = new QVBoxLayout(&dialog);
    auto* heading = new QLabel("Summary Report - Accounts Receivable");
    heading->setObjectName("lblTitle");
    layout->addWidget(heading);
    QStringList titles;
    whenModal<QDialog>([&](QDialog* d) {
        titles << d->windowTitle();
        d->accept();
    });
    ui().showModal(&dialog);
    heading->setText("Unallocated Collections");
    whenModal<QDialog>([&](QDialog* d) {
        titles << d->windowTitle();
        d->accept();
    });
    ui().showModal(&dialog);
    EXPECT_EQ(titles, (QStringList{"Summary Report - Accounts Receivable", "Unallocated Collections"}));

    dialog.setWindowTitle("Account's Ledger");
    heading->setText("Aging - Summary Report");
    whenModal<QDialog>([](QDialog* d) { d->accept(); });
    ui().showModal(&dialog);
    EXPECT_EQ(dialog.windowTitle(), "Account's Ledger");
}

// A box that shows a value (read-only or disabled) shows it from its first letter and whole,
// also when the value comes after the window opened; a box the person types in is left as
// it is.
TEST_F(QtUiTest, AValueBoxShowsItsValueWhole) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* shown = new QLineEdit;
    shown->setReadOnly(true);
    auto* disabled = new QLineEdit;
    disabled->setEnabled(false);
    auto* typed = new QLineEdit;
    for (QLineEdit* box : {shown, disabled, typed}) {
        box->setMaximumWidth(QWIDGETSIZE_MAX);
        box->resize(40, box->height());
        layout->addWidget(box);
    }
    layout->addStretch();
    ui().showChild(&window);
    const QString name = "BATANGAS POWER CORPORATION OF THE SOUTH";
    for (QLineEdit* box : {shown, disabled, typed}) box->setText(name);
    QCoreApplication::processEvents();
    const int textWidth = QFontMetrics(shown->font()).horizontalAdvance(name);
    for (QLineEdit* box : {shown, disabled}) {
        EXPECT_EQ(box->cursorPosition(), 0);
        EXPECT_GT(box->width(), textWidth);
    }
    EXPECT_EQ(typed->cursorPosition(), name.size());
    EXPECT_LT(typed->minimumWidth(), textWidth);
}

// A window whose title is set as it loads, longer than the window, is widened for it.
TEST_F(QtUiTest, ATitleSetWhileOpenIsShownWhole) {
    QDialog dialog;
    dialog.resize(120, 80);
    const QString title = "DOCTORS REFERRAL DISCOUNT (DETAILED)";
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
    int width = 0;
    whenModal<QDialog>([&](QDialog* d) {
        d->setWindowTitle(title);
        QCoreApplication::processEvents();
        width = d->width();
        d->accept();
    });
    ui().showModal(&dialog);
    EXPECT_GT(width, titleWidth);
}

// -------------------------------------------------------------------------------------------
// Hourglass

TEST_F(QtUiTest, HourglassGuardPutsThePointerBack) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        HourglassGuard outer;
        EXPECT_EQ(pointer(), Qt::WaitCursor);
        {
            HourglassGuard inner;
            ui().setHourglass(false);  // a step that shows the default pointer before a window
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        }
        EXPECT_EQ(pointer(), Qt::WaitCursor);  // back to the outer guard's hourglass
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // On or off, not counted.
    ui().setHourglass(true);
    ui().setHourglass(true);
    ui().setHourglass(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QtUiTest, BoxesShowTheArrowWhileTheHourglassIsOn) {
    HourglassGuard busy;
    Qt::CursorShape inBox = Qt::WaitCursor;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        inBox = pointer();
        QTest::keyClick(box, Qt::Key_Return);
    });
    ui().MsgBox("Saved.");
    EXPECT_EQ(inBox, Qt::ArrowCursor);
    EXPECT_EQ(pointer(), Qt::WaitCursor);
}

// A short message keeps its box wide enough for the whole title.
TEST_F(QtUiTest, AShortMessageShowsItsTitleWhole) {
    int boxWidth = 0;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        boxWidth = box->width();
        QTest::keyClick(box, Qt::Key_Return);
    });
    ui().MsgBox("Invalid Code", vbInformation, "Patient Accounts Receivable");
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    EXPECT_GT(boxWidth, metrics.horizontalAdvance("Patient Accounts Receivable") + 4 * metrics.height());
}

TEST_F(QtUiTest, ReplacingTheUiTakesItsHourglassAway) {
    ui().setHourglass(true);
    setUi(std::make_unique<QtUi>());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// -------------------------------------------------------------------------------------------
// Input box and common dialogs

TEST_F(QtUiTest, InputBoxAnswersTheTypedTextOrNothing) {
    whenModal<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Professional Fee");
        // The short prompt leaves the title whole.
        EXPECT_GE(d->width(), TitleBarWidth("Professional Fee"));
        EXPECT_EQ(d->labelText(), "Amount To Transfer");
        EXPECT_EQ(d->textValue(), "0.00");
        d->setTextValue("1,250.00");
        d->accept();
    });
    EXPECT_EQ(ui().InputBox("Amount To Transfer", "Professional Fee", "0.00"), "1,250.00");

    whenModal<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Receivables");
        d->reject();
    });
    EXPECT_EQ(ui().InputBox("Amount To Transfer", {}, "0.00"), "");
}

TEST_F(QtUiTest, SaveDialogTakesVbFiltersAndAnswersThePath) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Aging.xls");
    whenModal<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Export Report");
        EXPECT_EQ(d->nameFilters(), QStringList({"Microsof Excel (*.xls)"}));
        auto* name = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("Aging.xls");
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(ui().getSaveFileName("Export Report", dir.path(), "Microsof Excel (*.xls)|*.xls"), path);

    whenModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(ui().getOpenFileName("Signature", dir.path(), "Pictures|*.bmp;*.jpg;*.gif"), "");
}

TEST_F(QtUiTest, SaveDialogGivesATypedNameTheChosenFiltersExtension) {
    QTemporaryDir dir;
    // The caption keeps the patterns it names; the dialog uses the filter's own.
    whenModal<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->nameFilters(), QStringList({"Microsof Excel (*.xls) (*.xlsx)", "Text (*.txt *.prn)"}));
        EXPECT_TRUE(d->testOption(QFileDialog::HideNameFilterDetails));
        d->findChild<QLineEdit*>("fileNameEdit")->setText("Aging");
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(ui().getSaveFileName("Export", dir.path(), "Microsof Excel (*.xls)|*.xlsx|Text|*.txt;*.prn"), dir.filePath("Aging.xlsx"));
    whenModal<QFileDialog>([&](QFileDialog* d) {
        d->selectNameFilter("Text (*.txt *.prn)");
        d->findChild<QLineEdit*>("fileNameEdit")->setText("Aging");
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(ui().getSaveFileName("Export", dir.path(), "Microsof Excel (*.xls)|*.xlsx|Text|*.txt;*.prn"), dir.filePath("Aging.txt"));

    const struct {
        const char* typed;
        const char* filter;
        const char* answered;
    } cases[] = {
        {"/d/Aging", "Rich Text Format (*.rtf)", "/d/Aging.rtf"},
        {"/d/Aging.csv", "Microsof Excel (*.xls) (*.xlsx)", "/d/Aging.csv"},  // an extension of its own stays
        {"/d.v2/Aging", "Text (*.txt *.prn)", "/d.v2/Aging.txt"},              // a point in the folder is no extension
        {"/d/Aging", "All files (*)", "/d/Aging"},
        {"", "Text (*.txt)", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveFileNameWithExtension(c.typed, c.filter), c.answered) << c.typed << " " << c.filter;
}

TEST_F(QtUiTest, PrinterSetupAnswersWhetherItWasAccepted) {
    whenModal<QPrintDialog>([](QPrintDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Page Setup");
        EXPECT_EQ(d->printer(), ui().printer());
        d->reject();
    });
    EXPECT_FALSE(ui().printerSetup(nullptr, "Page Setup"));
}

// A print that cannot start (no printer, a folder that is not there) leaves Qt's printer
// active: the next print, to a file too, must still start.
TEST_F(QtUiTest, APrintThatCouldNotStartDoesNotStopTheNext) {
    QTemporaryDir dir;
    QPrinter* printer = ui().printer();
    printer->setPrinterName("No Such Printer");
    {
        QPainter painter;
        EXPECT_FALSE(painter.begin(printer));
    }
    printer = ui().printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath("second.pdf"));
    QPainter painter;
    ASSERT_TRUE(painter.begin(printer));
    painter.drawText(QPointF(100, 100), "Balance Due");
    painter.end();
    EXPECT_TRUE(QFileInfo(dir.filePath("second.pdf")).size() > 0);
}

TEST(QtFileFilter, VbPairsBecomeQtFilters) {
    const struct {
        const char* given;
        const char* expected;
    } cases[] = {
        {"Microsof Excel (*.xls)|*.xls", "Microsof Excel (*.xls)"},
        {"Pictures|*.bmp;*.jpg;*.gif", "Pictures (*.bmp *.jpg *.gif)"},
        {"Pictures (*.bmp;*.jpg)|*.bmp;*.jpg", "Pictures (*.bmp;*.jpg)"},
        {"Excel (*.xls)|*.xls|All Files|*.*", "Excel (*.xls);;All Files (*.*)"},
        {"Rich Text Format (*.rtf);;Text (*.txt)", "Rich Text Format (*.rtf);;Text (*.txt)"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(qtFileFilter(c.given), c.expected) << c.given;
}

// -------------------------------------------------------------------------------------------
// The program's Ui

TEST(ProgramUi, ReplacementKeepsTheMainWindowRegistrations) {
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    setUi(nullptr);
    EXPECT_NE(dynamic_cast<QtUi*>(&ui()), nullptr);  // made on first use
    ui().setMainWindow(&main);
    ui().setMdiArea(area);

    ScriptedUi& s = ScriptedUi::install();
    EXPECT_EQ(&ui(), &s);
    EXPECT_EQ(s.mainWindow(), &main);
    EXPECT_EQ(s.mdiArea(), area);
    setUi(nullptr);
}

} // namespace
} // namespace ar

namespace ar {
namespace {

// A window of one instance for the run that a command shows as a child window, and another
// command shows modally, is shown one way at a time: the child is closed (so it is loaded
// afresh) and leaves its frame, the modal showing is truly modal, and while it runs neither
// a second modal showing nor a child showing takes it.
TEST_F(QtUiTest, ASharedWindowIsShownOneWayAtATime) {
    QMainWindow main;
    QMdiArea* area = showWorkArea(main, {700, 500});
    ui().setMainWindow(&main);
    QDialog shared;
    shared.setObjectName("frmReportPeriod");
    shared.setWindowTitle("Summary of Discount");
    auto* layout = new QVBoxLayout(&shared);
    layout->addWidget(new QPushButton("&OK", &shared));
    int closings = 0;
    QObject::connect(&shared, &QDialog::finished, [&closings] { ++closings; });

    ASSERT_TRUE(ui().PrepareShared(&shared, false, "Summary of Discount"));
    ui().showChild(&shared);
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(shared.parentWidget()), nullptr);
    EXPECT_TRUE(shared.isVisible());
    // The same command again leaves it open as it is.
    EXPECT_TRUE(ui().PrepareShared(&shared, false, "Summary of Discount"));
    EXPECT_TRUE(shared.isVisible());
    EXPECT_EQ(closings, 0);

    // Another command, modally: the child is closed and leaves its frame.
    ASSERT_TRUE(ui().PrepareShared(&shared, true, "Summary Report - Accounts Receivable"));
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(shared.isVisible());
    EXPECT_TRUE(shared.isWindow());
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(shared.parentWidget()), nullptr);

    bool driven = false;
    whenModal<QDialog>([&](QDialog* window) {
        driven = true;
        EXPECT_EQ(window, &shared);
        EXPECT_EQ(QApplication::activeModalWidget(), &shared);
        // Placed as a modal is, over the main window and wholly on the screen, not where it
        // stood inside the area taken as the screen's top-left corner.
        const QRect screen = shared.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(shared.frameGeometry())) << "frame at " << shared.frameGeometry().x() << "," << shared.frameGeometry().y();
        const QPoint off = shared.geometry().center() - main.frameGeometry().center();
        EXPECT_LE(std::abs(off.x()), 2);
        EXPECT_LE(std::abs(off.y()), shared.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2);
        // A third command while it runs: neither a second loop nor the area takes it.
        EXPECT_EQ(ui().showModal(&shared), 0);
        EXPECT_FALSE(ui().PrepareShared(&shared, true, "Other"));
        ui().showChild(&shared);
        EXPECT_TRUE(shared.isWindow());
        EXPECT_TRUE(shared.isVisible());
        window->reject();
    });
    ui().showModal(&shared);
    EXPECT_TRUE(driven);
    EXPECT_FALSE(shared.isVisible());

    // Shown as a child again, it takes one frame; the old one has gone.
    ui().showChild(&shared);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList().first()->widget(), &shared);
    shared.close();
    shared.setParent(nullptr);
}

// A window shown modally once and then in the area again closes by its own Cancel and by
// Esc as it did before, every time: the desktop window it had on its own does not stay
// behind to take its closing (which would leave only the frame's close box working). For a
// dialog (which runs its own loop) and a plain window (which the Ui runs modally), and for
// each way of leaving.
TEST_F(QtUiTest, AWindowShownModallyOnceStillClosesByItsOwnKeysInTheArea) {
    struct Case {
        bool dialog;
        const char* leaving;  // "Cancel" or "Esc"
    };
    const Case cases[] = {{true, "Cancel"}, {true, "Esc"}, {false, "Cancel"}, {false, "Esc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog ? "dialog" : "plain window") + ", " + c.leaving);
        QMainWindow main;
        QMdiArea* area = showWorkArea(main, {700, 500});
        ui().setMainWindow(&main);
        std::unique_ptr<QWidget> shared(c.dialog ? new QDialog : new QWidget);
        shared->setObjectName("frmReportPeriod");
        shared->setWindowTitle("Report Period");
        SetEscLeaves(shared.get(), EscLeaves::ByLeavingButton);  // Esc is its Cancel
        auto* layout = new QVBoxLayout(shared.get());
        auto* date = new QLineEdit(shared.get());
        layout->addWidget(date);
        auto* cancel = new QPushButton("&Cancel", shared.get());
        layout->addWidget(cancel);
        QObject::connect(cancel, &QPushButton::clicked, shared.get(), [w = shared.get()] { w->close(); });
        // A plain window has no Esc of its own when it stands alone (the program's windows
        // take theirs from their key rules); in the area the frame gives it one.
        const auto leave = [&](bool modally) {
            if (QLatin1String(c.leaving) == QLatin1String("Cancel") || (modally && !c.dialog)) {
                QTest::mouseClick(cancel, Qt::LeftButton);
            } else {
                date->setFocus();
                QTest::keyClick(date, Qt::Key_Escape);
            }
            QCoreApplication::processEvents();
        };
        const auto showAsChild = [&](const char* purpose) {
            ASSERT_TRUE(ui().PrepareShared(shared.get(), false, purpose));
            ui().showChild(shared.get());
            ASSERT_TRUE(shared->isVisible());
            ASSERT_NE(qobject_cast<QMdiSubWindow*>(shared->parentWidget()), nullptr);
        };

        for (int round = 0; round < 2; ++round) {
            showAsChild("Rentals");
            leave(false);
            EXPECT_FALSE(shared->isVisible()) << "in the area, round " << round;
            for (QMdiSubWindow* frame : area->subWindowList()) EXPECT_FALSE(frame->isVisible()) << "round " << round;

            // Shown in the area, then asked for modally by another command.
            showAsChild("Rentals");
            ASSERT_TRUE(ui().PrepareShared(shared.get(), true, "Summary Report - Accounts Receivable"));
            bool driven = false;
            whenModal<QWidget>([&](QWidget* window) {
                driven = true;
                EXPECT_EQ(window, shared.get());
                leave(true);
                EXPECT_FALSE(window->isVisible()) << "modal, round " << round;
            });
            ui().showModal(shared.get());
            EXPECT_TRUE(driven);
        }
        // And back in the area once more.
        showAsChild("Rentals");
        leave(false);
        EXPECT_FALSE(shared->isVisible());
        for (QMdiSubWindow* frame : area->subWindowList()) EXPECT_FALSE(frame->isVisible());
        shared->setParent(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A child window that will not close (its clerk keeps the entries) stays as it is, in
// front: the command that wanted it modally goes no further.
TEST_F(QtUiTest, ASharedChildThatWillNotCloseStaysAndTheCommandStops) {
    class Keeper : public QWidget {
    protected:
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    QMainWindow main;
    QMdiArea* area = showWorkArea(main);
    auto* keeper = new Keeper;
    keeper->setWindowTitle("Zoning Entry");
    ui().showChild(keeper);
    EXPECT_FALSE(ui().PrepareShared(keeper, true));
    EXPECT_TRUE(keeper->isVisible());
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(keeper->parentWidget()), nullptr);
    EXPECT_EQ(area->activeSubWindow()->widget(), keeper);
    delete keeper;
}

}  // namespace
}  // namespace ar
