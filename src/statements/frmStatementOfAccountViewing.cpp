#include "statements/frmStatementOfAccountViewing.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "lookups/RecordsetModel.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "shell/WindowHeading.h"
#include "shell/Globals.h"
#include "shell/GridColumns.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/modStartup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace ar {

using accounts::Literal;

namespace {
const int kWidths[10] = {100, 1020, 1020, 1020, 1020, 1020, 3520, 600, 1020, 1020};
}  // namespace

frmStatementOfAccountViewing& frmStatementOfAccountViewing::instance() {
    return OneWindow<frmStatementOfAccountViewing>([] { return new frmStatementOfAccountViewing; });
}

frmStatementOfAccountViewing* frmStatementOfAccountViewing::existing() {
    return WindowSlot<frmStatementOfAccountViewing>().data();
}

frmStatementOfAccountViewing::frmStatementOfAccountViewing() {
    setObjectName(QStringLiteral("frmStatementOfAccountViewing"));
    setWindowTitle(QStringLiteral("Statement of Accounts"));
    lblTitle = NewTitleLabel(QStringLiteral("Statement of Accounts"), this);
    lblSTitle = NewHeadingLabel(QStringLiteral("Statement of Accounts"));
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    Label3 = new QLabel(QStringLiteral("Press <ESC>/Cancel to exit"));
    m_model = new RecordsetModel(this);
    grdLookUp = new QTableView;
    grdLookUp->setObjectName(QStringLiteral("grdLookUp"));
    grdLookUp->setModel(m_model);
    grdLookUp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Label4 = new QLabel(QStringLiteral("Total Records:"));
    lblTotal = new QLabel;
    lblTotal->setObjectName(QStringLiteral("lblTotal"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label4);
    bottom->addWidget(lblTotal);
    const QList<QPushButton*> buttons =
        AddButtonRow(bottom, this, QStringLiteral("cmd"), {QStringLiteral("&Print"), QStringLiteral("&Close")});
    cmdPrint = buttons[0];
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdCancel = buttons[1];
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(NewHeadingGrid(lblTitle, lblSTitle));
    layout->addWidget(Label3);
    layout->addWidget(grdLookUp, 1);
    layout->addLayout(bottom);

    KeyRules rules;
    rules.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(this, rules);
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        try {
            cmdPrint_Click();
        } catch (const std::exception& e) {
            ui().setHourglass(false);
            ui().MsgBox(ErrorDescription(e), vbCritical);
        }
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmStatementOfAccountViewing::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    try {
        Form_Load();
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        QTimer::singleShot(0, this, [this] { reject(); });
    }
}

void frmStatementOfAccountViewing::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmStatementOfAccountViewing::Form_Load() {
    m_model->Clear();
    lblTotal->clear();
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_RepStatementOfAccountViewing " + Literal(m_admissionNumber) + ", " +
                                            Literal(m_sortType));
    if (!rs.Eof()) {
        m_model->SetRecordset(rs);
        lblTotal->setText(' ' + QString::number(m_model->rowCount()));
    }
    for (int col = 0; col < 10 && col < m_model->columnCount(); ++col)
        grdLookUp->setColumnWidth(col, ColumnPixels(grdLookUp, kWidths[col]));
    ui().setHourglass(false);
}

void frmStatementOfAccountViewing::cmdPrint_Click() {
    ui().setHourglass(true);
    OpenReportFile(gReportFolder + "\\AccountViewing.rpt", {m_admissionNumber, m_sortType});
    ui().setHourglass(false);
    ShowReport(false, QStringLiteral("Patient's Statement of Account"), true, true);
}

}  // namespace ar
