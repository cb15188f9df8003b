/*
 * Turns a period, an All or Specific choice and a grouping box into one of four report files and
 * the values that go with it. The constructor wires the controls but leaves their starting state
 * to Form_Load, which showEvent runs through FirstShowing and m_loaded; done clears that flag, so
 * the same window can be loaded afresh when it is opened again. The focus checks in m_checks guard
 * the account and section-head pairs, and Run reads the controls as they stand at the moment OK is
 * clicked.
 */
#include "frmUnpaidBills_byPeriod.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

frmUnpaidBills_byPeriod& frmUnpaidBills_byPeriod::instance() {
    return OneWindow<frmUnpaidBills_byPeriod>([] { return new frmUnpaidBills_byPeriod; });
}

frmUnpaidBills_byPeriod* frmUnpaidBills_byPeriod::existing() { return WindowSlot<frmUnpaidBills_byPeriod>().data(); }

frmUnpaidBills_byPeriod::frmUnpaidBills_byPeriod() {
    setObjectName(QStringLiteral("frmUnpaidBills_byPeriod"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    titles = AddTitleBand(this, layout, QStringLiteral("Statement of Accounts"));
    cutOff = AddCutOffFrame(this, layout);
    options = AddReportOptionsFrame(this, layout, {QStringLiteral("All"), QStringLiteral("Specific")});
    chkConsolidate = new QCheckBox(QStringLiteral("Group In Patient and Out Patient together"), this);
    chkConsolidate->setObjectName(QStringLiteral("chkConsolidate"));
    layout->addWidget(chkConsolidate);
    optOptions = AddRunButtons(this, layout, {QStringLiteral("&OK    "), QStringLiteral("&Cancel")});

    // Each call links a control to the one before it, so the loop starts at 1 and the pairs must
    // be set in this order. The grouping box comes last, after Cancel, although it is laid out
    // above the buttons.
    QWidget* chain[] = {cutOff.dtpBeginningDate, cutOff.dtpEndingDate, options.optOption[0], options.optOption[1], options.txtAccount[0],
                        options.cmdFind, options.txtCollector[0], options.cmdBuild[0], optOptions[0], optOptions[1], chkConsolidate};
    for (size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);

    InstallKeyFilter(this, OptionWindowKeys());
    m_checks = new FocusLeaveChecks(this);
    // Under WholeText a code that reads as a number counts as typed, so the name box cannot be
    // relied on to match it.
    m_checks->add({options.txtAccount[0], options.txtAccount[1]},
                  [this] { return CheckCodeNamePair({options.txtAccount[0], options.txtAccount[1], CodeLookUp::Company, NumericCode::WholeText, kAccountCodeMissing}); });
    // With NumericCode::None even a section-head code made of digits is not taken as typed, and
    // the message passed is empty.
    m_checks->add({options.txtCollector[0], options.txtCollector[1]}, [this] {
        return CheckCodeNamePair({options.txtCollector[0], options.txtCollector[1], CodeLookUp::SectionHead, NumericCode::None, QString()});
    });
    connect(options.cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(options.txtAccount[0], false); });
    connect(options.cmdBuild[0], &QPushButton::clicked, this, [this] { m_checks->find(options.txtCollector[0], false); });
    options.watchFocus(this);

    // These answer clicked, which a setChecked call in code does not emit; whatever selects an
    // option from code must open or close the account boxes itself.
    connect(options.optOption[0], &QRadioButton::clicked, this, [this] { options.emptyAndCloseAccount(*m_checks); });
    connect(options.optOption[1], &QRadioButton::clicked, this, [this] { options.openAccount(); });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { Run(); });
    // close() on a visible dialog goes through reject() to done(), so Cancel also clears m_loaded.
    connect(optOptions[1], &QPushButton::clicked, this, [this] { close(); });
}

void frmUnpaidBills_byPeriod::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmUnpaidBills_byPeriod::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

bool frmUnpaidBills_byPeriod::eventFilter(QObject* watched, QEvent* event) {
    // The focus event is noted and then handed on to the base class, so the control still receives
    // it.
    if (event->type() == QEvent::FocusIn) options.focusEntered(watched);
    return QDialog::eventFilter(watched, event);
}

// The design state and the sign-in date in both pickers.
void frmUnpaidBills_byPeriod::Form_Load() {
    // Checking "Specific" here emits no clicked signal, hence the account box and find button are
    // enabled by hand below; after an earlier run with "All" they could still be closed.
    options.optOption[1]->setChecked(true);
    options.txtAccount[0]->setEnabled(true);
    options.cmdFind->setEnabled(true);
    options.clearAccount();
    for (QLineEdit* box : options.txtCollector) box->clear();
    chkConsolidate->setChecked(false);
    cutOff.takeSignInDate();
    cutOff.dtpBeginningDate->setFocus();
}


// The values go by position, so their order and number belong to the branch. "Specific" with
// grouping opens UnpaidBills_byPeriodConsolidated.rpt with seven values; "All" without it opens
// UnpaidBills_CompanySummary.rpt with three.
void frmUnpaidBills_byPeriod::Run() {
    RunGuarded([this] {
        const bool grouped = chkConsolidate->isChecked();
        QString reportFile;
        QString caption;
        if (options.optOption[1]->isChecked()) {
            LoadHeadInfo();
            // The name is read by the code, not taken from the name box, which a numeric code may
            // have left unfilled.
            const QString company = ReadAccountName(options.txtAccount[0]->text()).company.toUpper();
            reportFile = gReportFolder + "\\" + (grouped ? "UnpaidBills_byPeriodConsolidated.rpt" : "UnpaidBills_byPeriod.rpt");
            OpenReportFile(reportFile, {cutOff.beginText(), cutOff.endText(), options.txtAccount[0]->text(), gAddress1, company,
                                        SignedInName().toUpper(), gCollectionHead});
        } else {
            reportFile = gReportFolder + "\\" + (grouped ? "UnpaidBills_CompanySummaryConsolidated.rpt" : "UnpaidBills_CompanySummary.rpt");
            OpenReportFile(reportFile, {cutOff.beginText(), cutOff.endText(), gAddress1});
            // The caption stays empty in the company branch.
            caption = QStringLiteral("Unpaid Bills by Period");
        }
        // The hourglass is taken off before the export offer, and reportFile is kept outside the
        // branches so that the offer names the same file that was opened.
        ui().setHourglass(false);
        OfferExportWhen(AtSiteQtn(), reportFile);
        ShowReport(false, caption, false, true);
    });
}

void RegisterUnpaidBillsByPeriod() {
    // The window is built when the command first runs, not at registration.
    frmMain::RegisterCommand(QStringLiteral("mnuUnpaidBillsbyPeriod"), [] { ui().showModal(&frmUnpaidBills_byPeriod::instance()); });
}

}  // namespace ar
