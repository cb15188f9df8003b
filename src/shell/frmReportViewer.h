#pragma once
// The plain report viewer: a child window of the main window that previews the open report
// and does not hold up the caller. A new one is made for every report; it deletes itself
// when it closes and releases the open report then.
#include <QWidget>

namespace ar {

class ReportViewer;

class frmReportViewer : public QWidget {
    Q_OBJECT

public:
    explicit frmReportViewer(QWidget* parent = nullptr);
    ~frmReportViewer() override;

    // Read once, when the window loads: whether the group tree is shown and usable.
    bool ShowGroupTree = false;
    // Kept for the caller; it does not change what the window shows.
    bool DirectPrint = false;

    // Sets the caption; the first setting loads the window (the report is read then, and a
    // failure reaches the caller).
    void SetCaption(const QString& caption);

    ReportViewer* CRViewer1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();

    bool m_loaded = false;
    bool m_unloaded = false;
};

// The title of a report's preview: its caption, or "Report Viewing" for a report shown
// without one, so that no preview opens with an empty title bar.
QString ReportViewerCaption(const QString& caption);

}  // namespace ar
