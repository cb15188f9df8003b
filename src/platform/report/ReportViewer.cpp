/*
 * Shows a report on screen: a tool bar, a tree of its groups and one page painted from a
 * report::Layout. ViewReport takes the layout from the report, has the first page cut and shows
 * it. A zero-interval timer then drives continuePages, which cuts the remaining pages in short
 * slices and feeds new groups and the growing page count to the tree and the label. Buttons, tree
 * clicks and outside callers all change page through ShowPage, which cuts ahead when a page is not
 * there yet. The viewer and its page view share the layout, and the viewer's printer supplies the
 * paper size.
 */
#include "ReportViewer.h"
#include "Report.h"
#include "ReportContent.h"

#include "platform/ui/Ui.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QLabel>
#include <QPaintEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ar {

namespace {

// Holds the group's 0-based page as the layout counts it; the tree's handlers add 1 before calling
// ShowPage.
constexpr int kPageRole = Qt::UserRole + 1;

// Passes an empty theme name, so the button gets the style's own picture through the shared cache.
QToolButton* toolButton(QWidget* parent, const QString& name, const QString& tip, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setIcon(ReportViewer::picture(QString(), icon));
    b->setAutoRaise(true);
    return b;
}

// The pictures made so far, by name, dropped with the application. A preview opens a viewer
// afresh each time, and reading the style's pictures from their files again cost more than
// laying out the statement's pages.
class Pictures : public QObject {
public:
    using QObject::QObject;
    // Calls `make` only when `key` has no icon yet, so an expensive lookup or drawing happens once
    // per key.
    template <typename Make>
    QIcon get(const QString& key, Make make) {
        auto it = m_icons.constFind(key);
        if (it == m_icons.constEnd()) it = m_icons.insert(key, make());
        return *it;
    }

    static Pictures& instance() {
        // The cache is a child of the application object and is deleted with it. The QPointer then
        // turns null by itself, so a later call builds a new cache instead of using a dangling
        // pointer.
        static QPointer<Pictures> pictures;
        if (!pictures) pictures = new Pictures(QCoreApplication::instance());
        return *pictures;
    }

private:
    QHash<QString, QIcon> m_icons;
};

}  // namespace

// The page in view: paper on a grey ground, painted from the layout whenever it shows.
class ReportPageView : public QAbstractScrollArea {
public:
    explicit ReportPageView(QWidget* parent) : QAbstractScrollArea(parent) {
        setObjectName("PageView");
        // paintEvent fills the whole viewport itself, so a background fill beforehand would be
        // wasted work.
        viewport()->setAutoFillBackground(false);
    }

    // `paper` and `body` (the printable area on it) in pixels of 1/96 inch.
    void setPage(std::shared_ptr<report::Layout> layout, int page, QRectF paper, QRectF body) {
        // Shares ownership, so the layout outlives a reset in the viewer until another page is set
        // here. A null layout with empty rectangles leaves just the grey ground.
        m_layout = std::move(layout);
        m_page = page;
        m_paper = paper;
        m_body = body;
        updateBars();
        viewport()->update();
    }

    // Takes a level already limited by ReportViewer::Zoom: 1 fits the width, 2 the whole page,
    // anything else is a percentage.
    void setZoom(int level) {
        m_zoom = level;
        updateBars();
        viewport()->update();
    }

    // Screen pixels per layout pixel of 1/96 inch. In the fit modes the margins come off first: a
    // viewport 840 wide and paper 816 wide give (840 - 24) / 816 = 1. The floor of 0.05 keeps the
    // scale positive when the viewport is smaller than its margins, and empty paper answers 1 to
    // avoid dividing by zero.
    double scale() const {
        if (m_paper.isEmpty()) return 1;
        const double w = (viewport()->width() - 2 * kMargin) / m_paper.width();
        const double h = (viewport()->height() - 2 * kMargin) / m_paper.height();
        if (m_zoom == 1) return std::max(0.05, w);
        if (m_zoom == 2) return std::max(0.05, std::min(w, h));
        return m_zoom / 100.0;
    }

    // Where the paper lies in the viewport, scrolling included, rounded outwards to whole pixels.
    // It repeats the origin worked out in paintEvent, so the two must change together.
    QRect pageRect() const {
        const double s = scale();
        const double w = m_paper.width() * s, h = m_paper.height() * s;
        // Centres the paper when there is room and otherwise starts it at the margin: paper 816
        // wide stands at 92 in a viewport of 1000, but at 12 in one of 800, where centring would
        // give -8.
        const double x = std::max<double>(kMargin, (viewport()->width() - w) / 2) - horizontalScrollBar()->value();
        const double y = kMargin - verticalScrollBar()->value();
        return QRectF(x, y, w, h).toAlignedRect();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
        if (!m_layout) return;
        const double s = scale();
        const double w = m_paper.width() * s, h = m_paper.height() * s;
        const QPointF origin(std::max<double>(kMargin, (viewport()->width() - w) / 2) - horizontalScrollBar()->value(),
                             kMargin - verticalScrollBar()->value());
        // The shadow goes down first, three pixels off, so the white sheet covers all of it but
        // the right and bottom edges.
        painter.fillRect(QRectF(origin + QPointF(3, 3), QSizeF(w, h)), QColor(70, 70, 70));
        painter.fillRect(QRectF(origin, QSizeF(w, h)), Qt::white);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.translate(origin);
        painter.scale(s, s);
        // Moves the origin from the paper's corner to that of the printable area, where paintPage
        // expects it. This follows the scaling because both rectangles are in unscaled layout
        // pixels.
        painter.translate(m_body.topLeft() - m_paper.topLeft());
        // Clips to the paper and not to the body, since the page number is placed under the body.
        // Seen from the new origin the paper starts at negative coordinates, for example (-24,
        // -24) with margins of 24 pixels.
        painter.setClipRect(QRectF(m_paper.topLeft() - m_body.topLeft(), m_paper.size()));
        m_layout->paintPage(&painter, m_page);
    }

    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        // The fit modes and the scroll ranges both depend on the viewport's size, so they are
        // worked out again here.
        updateBars();
    }

    // The scroll offsets are read from the bars while painting, so a repaint is all that scrolling
    // needs.
    void scrollContentsBy(int, int) override { viewport()->update(); }

private:
    static constexpr int kMargin = 12;

    // Must run after a change of paper, zoom or viewport size. The range is what sticks out of the
    // viewport: paper 816 wide at scale 1 needs 816 + 24 = 840, so a viewport of 600 scrolls from
    // 0 to 240. Paper that fits gets the range 0 to 0.
    void updateBars() {
        const double s = scale();
        const int w = int(m_paper.width() * s) + 2 * kMargin, h = int(m_paper.height() * s) + 2 * kMargin;
        horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        verticalScrollBar()->setSingleStep(20);
        horizontalScrollBar()->setSingleStep(20);
    }

    std::shared_ptr<report::Layout> m_layout;
    int m_page = 0;
    QRectF m_paper, m_body;
    int m_zoom = 100;
};

// This printer serves for its page layout, which ViewReport hands to LayoutFor and ShowPage reads
// for the paper and its margins. Printing itself goes through the report's PrintOut.
ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent), m_printer(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
    m_printer->setOutputFormat(QPrinter::PdfFormat);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    m_print = toolButton(this, "cmdViewerPrint", tr("Print Report"), QStyle::SP_DialogSaveButton);
    // Replaces the style's picture that toolButton has just set.
    m_print->setIcon(printIcon());
    m_treeButton = toolButton(this, "cmdGroupTree", tr("Toggle Group Tree"), QStyle::SP_FileDialogListView);
    m_treeButton->setCheckable(true);
    m_first = toolButton(this, "cmdFirstPage", tr("First Page"), QStyle::SP_MediaSkipBackward);
    m_previous = toolButton(this, "cmdPreviousPage", tr("Previous Page"), QStyle::SP_MediaSeekBackward);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName("lblPage");
    m_next = toolButton(this, "cmdNextPage", tr("Next Page"), QStyle::SP_MediaSeekForward);
    m_last = toolButton(this, "cmdLastPage", tr("Last Page"), QStyle::SP_MediaSkipForward);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName("cboZoom");
    // Each entry's data is the level passed to Zoom, which is why the two fit modes carry 1 and 2
    // and the rest their percentage.
    m_zoomBox->addItem(tr("Page Width"), 1);
    m_zoomBox->addItem(tr("Whole Page"), 2);
    for (int percent : {25, 50, 75, 100, 125, 150, 200, 300, 400}) m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent);
    bar->addWidget(m_print);
    bar->addWidget(m_treeButton);
    bar->addSpacing(8);
    bar->addWidget(m_first);
    bar->addWidget(m_previous);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addSpacing(8);
    bar->addWidget(m_zoomBox);
    bar->addStretch();

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName("GroupTree");
    m_tree->header()->hide();
    // A group's name is never cut short: its column is as wide as the names, and the pane
    // widens to them (see addGroups), scrolling sideways only past its limit.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_view = new ReportPageView(this);
    m_pager = new QTimer(this);
    // With an interval of 0 the timer fires each time the event loop has handled its waiting
    // events, so pages are cut in between the user's actions.
    m_pager->setInterval(0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_view);
    // Gives extra width to the page when the window grows, and leaves the tree's pane as it is.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({200, 800});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_splitter, 1);

    connect(m_pager, &QTimer::timeout, this, [this] { continuePages(); });
    connect(m_print, &QToolButton::clicked, this, [this] {
        // A failure of the viewer's own button is told here; nothing above it would catch it.
        try {
            PrintReport();
        } catch (const ReportError& e) {
            ui().MsgBox(e.Description(), vbCritical);
        } catch (const DbError& e) {
            ui().MsgBox(e.Description(), vbCritical);
        } catch (const std::exception& e) {
            ui().MsgBox(QString::fromUtf8(e.what()), vbCritical);
        }
    });
    connect(m_first, &QToolButton::clicked, this, [this] { ShowFirstPage(); });
    connect(m_previous, &QToolButton::clicked, this, [this] { ShowPreviousPage(); });
    connect(m_next, &QToolButton::clicked, this, [this] { ShowNextPage(); });
    connect(m_last, &QToolButton::clicked, this, [this] { ShowLastPage(); });
    // `activated` is sent for the user's choice but not for setCurrentIndex, so Zoom can set the
    // box without being called again.
    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) { Zoom(m_zoomBox->itemData(index).toInt()); });
    connect(m_treeButton, &QToolButton::toggled, this, [this](bool on) {
        m_displayTree = on;
        updateTreeState();
    });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item && m_enableTree) ShowPage(item->data(0, kPageRole).toInt() + 1);
    });
    // Activation covers the keyboard. A double click may arrive through both handlers, which
    // merely shows the same page twice.
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item && m_enableTree) ShowPage(item->data(0, kPageRole).toInt() + 1);
    });

    updateTreeState();
    updatePageLabel();
}

// Defaulted here because deleting the printer needs the full definition of QPrinter, which is
// included above.
ReportViewer::~ReportViewer() = default;

// The key joins theme and fallback, so one theme name with two fallbacks makes two entries. With a
// theme name the style's icon is used where the theme lacks that name.
QIcon ReportViewer::picture(const QString& theme, QStyle::StandardPixmap fallback) {
    return Pictures::instance().get(theme + QLatin1Char('/') + QString::number(int(fallback)), [&] {
        const QIcon own = QApplication::style()->standardIcon(fallback);
        return theme.isEmpty() ? own : QIcon::fromTheme(theme, own);
    });
}

// Uses the theme's print icon or, without one, draws a small printer. The key ends in a word where
// those of `picture` end in a number, so the two cannot clash.
QIcon ReportViewer::printIcon() {
    return Pictures::instance().get(QStringLiteral("document-print/printer"), [] {
        const QIcon themed = QIcon::fromTheme("document-print");
        if (!themed.isNull()) return themed;
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9.5, 3.5, 13, 10));    // the sheet going in
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(3.5, 12.5, 25, 11), 2, 2);  // the body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8.5, 19.5, 15, 9));    // the sheet coming out
        p.drawLine(QPointF(11, 23), QPointF(21, 23));
        p.drawLine(QPointF(11, 26), QPointF(19, 26));
        return QIcon(pixmap);
    });
}

// Returns the viewer to its empty state; nothing of the new report shows until ViewReport. The
// timer stops first, so no slice runs for the old layout.
void ReportViewer::SetReportSource(std::shared_ptr<Report> report) {
    m_pager->stop();
    m_report = std::move(report);
    m_layout.reset();
    m_viewed = false;
    m_current = 0;
    m_tree->clear();
    // Holds pointers to items that clear() has just deleted, so the two must be emptied together.
    m_treeParents.clear();
    m_groupsShown = 0;
    m_treeWidest = 0;
    m_view->setPage(nullptr, 0, QRectF(), QRectF());
    updatePageLabel();
}

void ReportViewer::Zoom(int level) {
    // 1 and 2 pass through as fit modes; other levels are held to 10 to 400 percent, so 5 becomes
    // 10 and 500 becomes 400.
    m_zoom = (level == 1 || level == 2) ? level : qBound(10, level, 400);
    const int index = m_zoomBox->findData(m_zoom);
    if (index >= 0) m_zoomBox->setCurrentIndex(index);
    else m_zoomBox->setEditText(QStringLiteral("%1%").arg(m_zoom));
    applyZoom();
}

void ReportViewer::applyZoom() { m_view->setZoom(m_zoom); }

QRect ReportViewer::PageRect() const { return m_view->pageRect(); }

double ReportViewer::ZoomFactor() const { return m_view->scale(); }

QWidget* ReportViewer::PageArea() const { return m_view->viewport(); }

void ReportViewer::SetDisplayGroupTree(bool display) {
    m_displayTree = display;
    updateTreeState();
}

void ReportViewer::SetEnableGroupTree(bool enable) {
    m_enableTree = enable;
    updateTreeState();
}

// Brings the tree and its button in line with the two flags. A disabled tree also hides its
// button, yet the tree itself stays visible if it is set to display.
void ReportViewer::updateTreeState() {
    m_tree->setVisible(m_displayTree);
    m_tree->setEnabled(m_enableTree);
    m_treeButton->setVisible(m_enableTree);
    // Without the block, setChecked would send `toggled`, whose handler calls this method again.
    const QSignalBlocker block(m_treeButton);
    m_treeButton->setChecked(m_displayTree);
}

// Starts the view afresh, also for a report already shown. Throws ReportError when no report is
// set.
void ReportViewer::ViewReport() {
    if (!m_report) throw ReportError(QStringLiteral("The viewer has no report to show."));
    m_pager->stop();
    m_report->Content();  // reads the rows now, so a failure reaches the caller
    m_layout = m_report->LayoutFor(m_printer.get());
    // Must come before ShowPage, which does nothing until the flag is set.
    m_viewed = true;
    m_layout->layOutUpTo(0);
    m_tree->clear();
    m_treeParents.clear();
    m_groupsShown = 0;
    m_treeWidest = 0;
    addGroups();
    ShowPage(1);
    applyZoom();
    // A report that ended within its first page needs no timer.
    if (!m_layout->isComplete()) m_pager->start();
}

// Runs on each tick of the timer, and from CompletePages to finish up. The layout can be gone by
// then, in which case the timer just stops.
void ReportViewer::continuePages() {
    if (!m_layout) {
        m_pager->stop();
        return;
    }
    // A short slice, so the window keeps answering while the pages are cut. Pages cut all at
    // once (CompletePages) still bring their groups and the page count here.
    const bool complete = m_layout->isComplete() || m_layout->layOutMore(20);
    addGroups();
    updatePageLabel();
    if (complete) {
        m_pager->stop();
        m_view->viewport()->update();  // the page number now says of how many
    }
}

bool ReportViewer::IsComplete() const { return m_layout && m_layout->isComplete(); }

// Cuts all remaining pages in one go, blocking until done; continuePages then finds the layout
// complete, adds the last groups and stops the timer.
void ReportViewer::CompletePages() {
    if (!m_layout) return;
    m_layout->layOutAll();
    continuePages();
}

// Adds the groups reached since the last call; m_groupsShown remembers how far the tree has come,
// so repeated calls add nothing twice.
void ReportViewer::addGroups() {
    if (!m_layout) return;
    const auto& groups = m_layout->groups();
    int widest = 0;
    for (; m_groupsShown < groups.size(); ++m_groupsShown) {
        const auto& mark = groups[m_groupsShown];
        // m_treeParents is the path of open items, one per level. Cutting it to the mark's level
        // leaves the parent last: after A (level 0) and B (level 1), a C of level 1 cuts {A, B} to
        // {A} and goes under A. A mark of level 0 empties the path and becomes a top item.
        m_treeParents.resize(std::min<size_t>(m_treeParents.size(), size_t(mark.level)));
        QTreeWidgetItem* item = m_treeParents.empty() ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(m_treeParents.back());
        item->setText(0, mark.text);
        item->setData(0, kPageRole, mark.page);
        while (int(m_treeParents.size()) < mark.level) m_treeParents.push_back(item);  // a level skipped
        m_treeParents.push_back(item);
        // Measured as it comes: a long report brings thousands of groups, slice by slice.
        widest = std::max(widest, m_tree->fontMetrics().horizontalAdvance(mark.text) + m_tree->indentation() * int(m_treeParents.size()));
    }
    if (widest > m_treeWidest) {
        m_treeWidest = widest;
        widenTreeToNames();
    }
}

void ReportViewer::widenTreeToNames() {
    // As wide as the longest name needs, up to two fifths of the viewer; never narrowed, so
    // a pane the user widened stays as he left it.
    const QList<int> sizes = m_splitter->sizes();
    if (sizes.size() < 2) return;
    const int total = sizes[0] + sizes[1];
    // The name, the item's margins and the frame and scroll bar around the list.
    const int margins = 4 * m_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tree) + 8;
    const int wanted = m_treeWidest + margins + 2 * m_tree->frameWidth() + m_tree->verticalScrollBar()->sizeHint().width();
    // In a viewer 1000 wide the limit is 400: a name wanting 450 takes a pane of 200 to 400, while
    // a pane already at 420 is left alone.
    const int width = std::min(wanted, total * 2 / 5);
    if (total > 0 && width > sizes[0]) m_splitter->setSizes({width, total - width});
}

// Lets exceptions pass to the caller; the print button's handler catches them and shows a message.
void ReportViewer::PrintReport() {
    if (!m_report) return;
    m_report->PrintOut(true);
}

// Counts the pages cut so far, so the number grows until IsComplete; 0 before ViewReport.
int ReportViewer::PageCount() const { return m_viewed && m_layout ? m_layout->pageCount() : 0; }

int ReportViewer::CurrentPage() const { return m_viewed ? m_current : 0; }

// Takes a 1-based page, while the layout and the page view count from 0. Ignored before
// ViewReport.
void ReportViewer::ShowPage(int page) {
    if (!m_viewed || !m_layout) return;
    if (page > m_layout->pageCount() && !m_layout->isComplete()) {
        // A page not cut yet: cut up to it now.
        m_layout->layOutUpTo(page - 1);
        addGroups();
        if (m_layout->isComplete()) m_pager->stop();
    }
    // Out-of-range pages go to the nearest end: 0 becomes 1, and 99 in a finished report of 5
    // pages becomes 5. The inner qMax keeps the upper bound from falling below 1 when there are no
    // pages.
    m_current = qBound(1, page, qMax(1, m_layout->pageCount()));
    const QPageLayout paper = m_printer->pageLayout();
    // Points to pixels of 1/96 inch: paper 612 points wide becomes 816 pixels.
    const double px = 96.0 / 72.0;
    const QRectF full = paper.fullRect(QPageLayout::Point);
    const QRectF body = paper.paintRect(QPageLayout::Point);
    m_view->setPage(m_layout, m_current - 1, QRectF(full.topLeft() * px, full.size() * px), QRectF(body.topLeft() * px, body.size() * px));
    updatePageLabel();
}

void ReportViewer::ShowFirstPage() { ShowPage(1); }
void ReportViewer::ShowPreviousPage() { ShowPage(CurrentPage() - 1); }
void ReportViewer::ShowNextPage() { ShowPage(CurrentPage() + 1); }

void ReportViewer::ShowLastPage() {
    // The count is final only once every page is cut; without this, the last page cut so far would
    // show.
    CompletePages();
    ShowPage(PageCount());
}

void ReportViewer::updatePageLabel() {
    const int count = PageCount();
    const int current = CurrentPage();
    const bool complete = IsComplete();
    // The plus sign marks a count that may still grow, as in "1 of 3+".
    m_pageLabel->setText(count > 0 ? (complete ? tr("%1 of %2") : tr("%1 of %2+")).arg(current).arg(count) : QString());
    m_first->setEnabled(current > 1);
    m_previous->setEnabled(current > 1);
    // Stays enabled on the last page cut so far while the report is unfinished, since ShowPage
    // cuts the next one on demand.
    m_next->setEnabled(m_viewed && (current < count || !complete));
    m_last->setEnabled(m_viewed && (current < count || !complete));
    m_print->setEnabled(m_viewed);
}

}  // namespace ar
