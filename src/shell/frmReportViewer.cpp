#include "frmReportViewer.h"

#include "Globals.h"

#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace ar {

frmReportViewer::frmReportViewer(QWidget* parent) : QWidget(parent) {
    setObjectName("frmReportViewer");
    setAttribute(Qt::WA_DeleteOnClose);
    CRViewer1 = new ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CRViewer1);
}

frmReportViewer::~frmReportViewer() = default;

QString ReportViewerCaption(const QString& caption) {
    return caption.trimmed().isEmpty() ? QStringLiteral("Report Viewing") : caption;
}

void frmReportViewer::SetCaption(const QString& caption) {
    if (!m_loaded) Form_Load();
    setWindowTitle(ReportViewerCaption(caption));
}

void frmReportViewer::Form_Load() {
    m_loaded = true;
    CRViewer1->SetReportSource(gReport);
    CRViewer1->Zoom(1);
    CRViewer1->SetDisplayGroupTree(ShowGroupTree);
    CRViewer1->SetEnableGroupTree(ShowGroupTree);
    CRViewer1->ViewReport();
}

void frmReportViewer::Form_Unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    gReport.reset();
}

void frmReportViewer::closeEvent(QCloseEvent* event) {
    Form_Unload();
    QWidget::closeEvent(event);
}

}  // namespace ar
