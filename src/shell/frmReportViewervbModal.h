#pragma once
// The report viewer with print and export commands, shown modally over the program. A new
// one is made for every report; it releases the open report when it closes.
#include <QDialog>
#include <QHash>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace ar {

class ReportViewer;

class frmReportViewervbModal : public QDialog {
    Q_OBJECT

public:
    explicit frmReportViewervbModal(QWidget* parent = nullptr);
    ~frmReportViewervbModal() override;

    // Read once, when the window loads: whether the group tree is shown and usable.
    bool ShowGroupTree = false;
    // Kept for the caller; it does not change what the window shows.
    bool DirectPrint = false;

    // Sets the caption; the first setting loads the window (the report is read then, and a
    // failure, such as a zoom setting that is not a number, reaches the caller).
    void SetCaption(const QString& caption);

    ReportViewer* CRViewer1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdMore = nullptr;
    QFrame* pctMore = nullptr;
    QToolButton* imgPrint = nullptr;
    QToolButton* imgExcel = nullptr;
    QToolButton* imgRTF = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void cmdPrint_Click();
    void cmdMore_Click();
    void imgPrint_Click();
    void imgExcel_Click();
    void imgRTF_Click();
    void exportReport(const QString& filter, int format);

    QHash<QLabel*, QToolButton*> m_itemOfLabel;
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace ar
