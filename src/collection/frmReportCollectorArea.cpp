/*
 * Collects a report period, a barangay and a balance limit, and opens the
 * CollectorsAssignedArea.rpt report with them. The constructor builds the window and registers the
 * checks on its boxes, and a first showing sets both dates to today. The barangay check rewrites
 * its two boxes from the search object, and OK later reads the first of them. Closing and loading
 * suspend the checks, so that focus changes made by the window itself don't set them off.
 */
#include "frmReportCollectorArea.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/NumberBox.h"
#include "shell/ReportOutput.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace ar {

frmReportCollectorArea& frmReportCollectorArea::instance() {
    return OneWindow<frmReportCollectorArea>([] { return new frmReportCollectorArea; });
}

frmReportCollectorArea* frmReportCollectorArea::existing() { return WindowSlot<frmReportCollectorArea>().data(); }

frmReportCollectorArea::frmReportCollectorArea() {
    setObjectName(QStringLiteral("frmReportCollectorArea"));
    setWindowTitle(QStringLiteral("Collector's Assigned Area"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 2; ++i) dtpPeriod[size_t(i)] = NewDatePicker(this, QStringLiteral("dtpPeriod_%1").arg(i));
    AddLabelledField(grid, 0, 0, QStringLiteral(" Report Period"), dtpPeriod[0]);
    AddLabelledField(grid, 0, 2, QStringLiteral(" To"), dtpPeriod[1]);
    txtBarangay[0] = NewLineEdit(this, QStringLiteral("txtBarangay_0"));
    txtBarangay[1] = NewLineEdit(this, QStringLiteral("txtBarangay_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    AddLabelledField(grid, 1, 0, QStringLiteral(" Barangay"), txtBarangay[0]);
    grid->addWidget(cmdFind, 1, 2);
    grid->addWidget(txtBarangay[1], 1, 3);
    txtBalanceLimit = NewLineEdit(this, QStringLiteral("txtBalanceLimit"));
    MakeAmountBox(txtBalanceLimit, QStringLiteral("Balance Limit"));
    txtBalanceLimit->setAlignment(Qt::AlignRight);
    // Without this the box's focus events would not reach eventFilter below.
    txtBalanceLimit->installEventFilter(this);
    AddLabelledField(grid, 2, 0, QStringLiteral(" Balance Limit"), txtBalanceLimit);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&OK    "), QStringLiteral("&Cancel  ")});
    cmdOK = row[0];
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = row[1];
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addLayout(buttons);

    KeyRules keys;
    keys.enterMovesOn = true;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    InstallKeyFilter(this, keys);

    m_checks = new FocusLeaveChecks(this);
    // The two boxes are registered together because one check fills both.
    m_checks->add({txtBarangay[0], txtBarangay[1]}, [this] { return txtBarangay_Check(); });
    m_checks->add(txtBalanceLimit, [this] { return txtBalanceLimit_Check(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(txtBarangay[0], false); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // Suspended first, so that a half-typed barangay or limit can't get in the way of
        // cancelling; resumed afterwards for the next opening.
        m_checks->setSuspended(true);
        reject();
        m_checks->setSuspended(false);
    });
}

void frmReportCollectorArea::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmReportCollectorArea::done(int result) {
    // accept() and reject() both come through here, so the next showing loads the dates again.
    m_loaded = false;
    QDialog::done(result);
}

// Only the dates are reset; the barangay and limit keep their earlier text. Today is read once, so
// the two dates can't differ around midnight.
void frmReportCollectorArea::Form_Load() {
    const QDate today = vb::Date();
    for (QDateEdit* date : dtpPeriod) date->setDate(today);
}

// The selection waits for a zero timer because the box handles the focus event only after this
// filter returns, and a mouse press then places the cursor and would clear it.
bool frmReportCollectorArea::eventFilter(QObject* watched, QEvent* event) {
    // The limit typed earlier stays: entering the box selects it to be typed over.
    if (watched == txtBalanceLimit && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtBalanceLimit, [box = txtBalanceLimit] { SelectAllText(box); });
    return QDialog::eventFilter(watched, event);
}

// Searches by the first box only, so a successful search overwrites text typed into the second.
// When the search fails, both boxes stay as typed.
bool frmReportCollectorArea::txtBarangay_Check() {
    clsSearch& search = *gBilling->clsSearch;
    if (!search.SearchBarangay(vb::Trim(txtBarangay[0]->text()))) return false;
    txtBarangay[0]->setText(search.Zone);
    txtBarangay[1]->setText(search.Barangay);
    return true;
}

bool frmReportCollectorArea::txtBalanceLimit_Check() {
    if (IsTypedNumber(txtBalanceLimit->text())) return true;
    ui().MsgBox(QStringLiteral("Please enter a numeric value!"), vbCritical, QStringLiteral("Warning"));
    return false;
}

void frmReportCollectorArea::cmdOK_Click() {
    // Comes before the hourglass is set, so this exit has nothing to restore, unlike the period
    // check below.
    if (!NumberBoxesAccept(this)) return;
    ui().setHourglass(true);
    if (!CheckReportPeriod(dtpPeriod[0]->date(), dtpPeriod[1]->date())) {
        ui().setHourglass(false);
        return;
    }
    // The values carry no names, so their order matters. Dates go as text with the month first: 5
    // March 2024 becomes 03/05/2024.
    const QVariantList values{dtpPeriod[0]->date().toString(QStringLiteral("MM/dd/yyyy")),
                              dtpPeriod[1]->date().toString(QStringLiteral("MM/dd/yyyy")), vb::Trim(txtBarangay[0]->text()),
                              TypedFigure(txtBalanceLimit->text()), gAddress1};
    // The report is opened before the window closes: if opening throws, accept() is not reached
    // and the entries stay on screen.
    RunGuarded([this, &values] {
        OpenReportFile(gReportFolder + "\\CollectorsAssignedArea.rpt", values);
        m_checks->setSuspended(true);
        accept();
        m_checks->setSuspended(false);
        ui().setHourglass(false);
        ShowReport(false, QStringLiteral("Schedule of Collection"), false, true);
    });
    ui().setHourglass(false);
}

}  // namespace ar
