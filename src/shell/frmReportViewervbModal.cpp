#include "frmReportViewervbModal.h"
#include "platform/ui/LeavingButton.h"
#include "frmReportViewer.h"

#include "Globals.h"
#include "Twips.h"
#include "ReportOutput.h"
#include "modStartup.h"

#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QGuiApplication>
#include <QScreen>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace ar {

namespace {

// Runs a command of the window; a failure is shown rather than lost or let through the event
// loop.
template <typename F>
void showingFailure(F&& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

QToolButton* pictureButton(QWidget* parent, const QString& name, const QString& theme, QStyle::StandardPixmap fallback) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(ReportViewer::picture(theme, fallback));
    b->setIconSize(QSize(TwipsToPixels(600) - 8, TwipsToPixels(600) - 8));
    b->setFixedSize(TwipsToPixels(600), TwipsToPixels(600));
    b->setAutoRaise(true);
    return b;
}

}  // namespace

frmReportViewervbModal::frmReportViewervbModal(QWidget* parent) : QDialog(parent) {
    // Esc closes the preview.
    SetEscLeaves(this, EscLeaves::ByLeavingButton);
    setObjectName("frmReportViewervbModal");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    cmdPrint = new QPushButton("&Print", this);
    cmdPrint->setObjectName("cmdPrint");
    cmdMore = new QPushButton("&More", this);
    cmdMore->setObjectName("cmdMore");
    for (QPushButton* b : {cmdPrint, cmdMore}) {
        b->setFixedSize(TwipsToPixels(960), TwipsToPixels(330));
        b->setAutoDefault(false);
    }

    pctMore = new QFrame(this);
    pctMore->setObjectName("pctMore");
    pctMore->setFrameShape(QFrame::StyledPanel);
    pctMore->setFixedSize(TwipsToPixels(3435), TwipsToPixels(2265));
    imgPrint = pictureButton(pctMore, "imgPrint", "document-print", QStyle::SP_DialogSaveButton);
    imgPrint->setIcon(ReportViewer::printIcon());
    imgExcel = pictureButton(pctMore, "imgExcel", "x-office-spreadsheet", QStyle::SP_FileIcon);
    imgRTF = pictureButton(pctMore, "imgRTF", "x-office-document", QStyle::SP_FileDialogDetailedView);
    Label1 = new QLabel("Print report without closing the report window", pctMore);
    Label1->setObjectName("Label1");
    Label2 = new QLabel("Export Report to Microsoft Excel Document", pctMore);
    Label2->setObjectName("Label2");
    Label3 = new QLabel("Export Report to Rich Text Format", pctMore);
    Label3->setObjectName("Label3");
    auto* more = new QGridLayout(pctMore);
    int row = 0;
    for (auto [picture, label] : {std::pair{imgPrint, Label1}, std::pair{imgExcel, Label2}, std::pair{imgRTF, Label3}}) {
        label->setWordWrap(true);
        // The whole item answers a click, its label as well as its picture.
        label->setCursor(Qt::PointingHandCursor);
        picture->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        m_itemOfLabel.insert(label, picture);
        more->addWidget(picture, row, 0);
        more->addWidget(label, row, 1);
        ++row;
    }
    pctMore->hide();

    CRViewer1 = new ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(TwipsToPixels(900), 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdMore);
    buttons->addStretch();
    auto* panel = new QHBoxLayout;
    panel->setContentsMargins(TwipsToPixels(1860), 0, 0, 0);
    panel->addWidget(pctMore);
    panel->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addLayout(panel);
    layout->addWidget(CRViewer1, 1);

    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdMore, &QPushButton::clicked, this, [this] { cmdMore_Click(); });
    connect(imgPrint, &QToolButton::clicked, this, [this] { imgPrint_Click(); });
    connect(imgExcel, &QToolButton::clicked, this, [this] { imgExcel_Click(); });
    connect(imgRTF, &QToolButton::clicked, this, [this] { imgRTF_Click(); });
}

frmReportViewervbModal::~frmReportViewervbModal() = default;

bool frmReportViewervbModal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
            if (QToolButton* picture = m_itemOfLabel.value(label)) {
                picture->click();
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void frmReportViewervbModal::SetCaption(const QString& caption) {
    if (!m_loaded) Form_Load();
    setWindowTitle(ReportViewerCaption(caption));
}

void frmReportViewervbModal::Form_Load() {
    m_loaded = true;
    // Full size also where the desktop does not maximize a dialog: its normal size is the
    // whole work area.
    const QWidget* owner = parentWidget() ? parentWidget() : this;
    if (const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    CRViewer1->SetReportSource(gReport);
    CRViewer1->Zoom(1);
    CRViewer1->SetDisplayGroupTree(ShowGroupTree);
    CRViewer1->SetEnableGroupTree(ShowGroupTree);
    CRViewer1->ViewReport();
    CRViewer1->Zoom(vb::CInt(QVariant(gReportViewerSize)));
}

void frmReportViewervbModal::Form_Unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    gReport.reset();
}

void frmReportViewervbModal::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void frmReportViewervbModal::cmdPrint_Click() {
    showingFailure([this] { CRViewer1->PrintReport(); });
    close();
}

void frmReportViewervbModal::cmdMore_Click() { pctMore->setVisible(!pctMore->isVisible()); }

// The picture beside "Print report without closing the report window" prints and leaves the
// window open, as its label says.
void frmReportViewervbModal::imgPrint_Click() {
    showingFailure([this] { CRViewer1->PrintReport(); });
}

// The caption stays as it always read; the pattern is what the export writes, a workbook.
void frmReportViewervbModal::imgExcel_Click() { exportReport("Microsof Excel (*.xls)|*.xlsx", crEFTExcel80); }

void frmReportViewervbModal::imgRTF_Click() { exportReport("Rich Text Format (*.rtf)|*.rtf", crEFTRichText); }

void frmReportViewervbModal::exportReport(const QString& filter, int format) {
    // The dialog offers the report's own name, in the user's documents folder.
    const QString extension = format == crEFTExcel80 ? QStringLiteral(".xlsx") : QStringLiteral(".rtf");
    const QString reportName = gReport ? ReportFileBaseName(gReport->FileName()) : QString();
    const QString offered =
        QDir(DocumentsFolder()).filePath((reportName.isEmpty() ? QStringLiteral("Report") : reportName) + extension);
    const QString file = ui().getSaveFileName(QString(), offered, filter);
    if (file.trimmed().isEmpty()) return;  // cancelled: the window stays as it was
    showingFailure([&] {
        if (!gReport) throw ReportError(QStringLiteral("There is no open report to export."));
        ExportOptions& options = gReport->GetExportOptions();
        options.DestinationType = crEDTDiskFile;
        options.FormatType = format;
        options.DiskFileName = file;
        gReport->Export();
    });
}

}  // namespace ar
