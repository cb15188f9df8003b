#pragma once
// The report viewer: previews a report page by page, with zoom, page navigation, printing and
// a tree of the report's groups that brings the page of a group into view.
//
// A long report shows its first page at once: the rest of its pages are cut a little at a
// time while the window waits for events, and the page count, the navigation and the group
// tree grow as they are. Going to a page not yet cut cuts the pages up to it first. Only the
// page in view is painted, so a report of any length holds no more than its rows.
#include <QStyle>
#include <QWidget>
#include <memory>

class QComboBox;
class QIcon;
class QLabel;
class QPrinter;
class QTimer;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ar {

class Report;
class ReportPageView;

namespace report {
class Layout;
}

class ReportViewer : public QWidget {
    Q_OBJECT

public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // The report shown. The viewer keeps it for as long as it shows it.
    void SetReportSource(std::shared_ptr<Report> report);
    std::shared_ptr<Report> ReportSource() const { return m_report; }

    // Zoom level: 1 the page's width fills the view, 2 the whole page is seen, any other
    // number a percentage (kept between 10 and 400).
    void Zoom(int level);
    int ZoomLevel() const { return m_zoom; }

    // Whether the group tree is shown, and whether it can be used.
    void SetDisplayGroupTree(bool display);
    bool DisplayGroupTree() const { return m_displayTree; }
    void SetEnableGroupTree(bool enable);
    bool EnableGroupTree() const { return m_enableTree; }

    // Reads the report and shows its first page. Throws what reading the report throws.
    void ViewReport();

    // The printer dialog, then the whole report on the program's printer.
    void PrintReport();

    // The pages cut so far (all of them once IsComplete).
    int PageCount() const;
    // Whether every page of the report has been cut.
    bool IsComplete() const;
    // Cuts the remaining pages now.
    void CompletePages();
    int CurrentPage() const;  // 1-based; 0 before ViewReport
    void ShowPage(int page);
    void ShowFirstPage();
    void ShowPreviousPage();
    void ShowNextPage();
    void ShowLastPage();

    QTreeWidget* GroupTree() const { return m_tree; }

    // The picture of a printer, for print commands.
    static QIcon printIcon();
    // The picture of the icon theme's `theme` (none: the style's own), else the style's
    // `fallback`; made once, then kept as long as the application.
    static QIcon picture(const QString& theme, QStyle::StandardPixmap fallback);
    // Where the page in view stands in the view, in the view's pixels.
    QRect PageRect() const;
    // The page as painted, one pixel to a pixel of 1/96 inch at 100%.
    double ZoomFactor() const;
    QWidget* PageArea() const;

private:
    void applyZoom();
    void updateTreeState();
    void updatePageLabel();
    void addGroups();
    void widenTreeToNames();
    void continuePages();

    std::shared_ptr<Report> m_report;
    std::shared_ptr<report::Layout> m_layout;
    std::unique_ptr<QPrinter> m_printer;
    ReportPageView* m_view = nullptr;
    QTimer* m_pager = nullptr;
    std::vector<QTreeWidgetItem*> m_treeParents;
    size_t m_groupsShown = 0;
    int m_treeWidest = 0;  // the widest group name shown, with its indentation, in pixels
    QTreeWidget* m_tree = nullptr;
    QSplitter* m_splitter = nullptr;
    QToolButton* m_print = nullptr;
    QToolButton* m_first = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_last = nullptr;
    QToolButton* m_treeButton = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    int m_zoom = 100;
    bool m_displayTree = false;
    bool m_enableTree = false;
    bool m_viewed = false;
    int m_current = 0;
};

}  // namespace ar
