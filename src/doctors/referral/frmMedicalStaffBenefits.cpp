/*
 * Prints two revenue-centre reports from one reused dialog, and for a new commission run has the
 * server work out the figures first. The openers at the end set the mode and show the window; its
 * first showing runs Form_Load, which clears the boxes, hides what the mode does not use and, for
 * a new run, proposes a number and run time. Leaving a box runs its look-up, and leaving a
 * reprint's control number refills the window from the stored run. OK gathers dates, codes and run
 * time into one list of values for the report.
 */
#include "frmMedicalStaffBenefits.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/components/clsRevenueCode.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/ReportOutput.h"
#include "shell/TextBox.h"
#include "transactions/ChargeItemListing.h"

#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kCommission = QStringLiteral("DOCTORS COMMISSION");
const QString kBenefits = QStringLiteral("MEDICAL STAFF BENEFITS");

// These forms match the server's Convert styles 101 and 108 used in controlNoLeft, so new runs and
// reprints hand the report the same kind of text: 5 March 2024, 2:07 pm gives 03/05/2024 and
// 14:07:00.
QString DateText(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }
QString TimeText(const QTime& time) { return time.toString(QStringLiteral("HH:mm:ss")); }

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmMedicalStaffBenefits& frmMedicalStaffBenefits::instance() {
    return OneWindow<frmMedicalStaffBenefits>([] { return new frmMedicalStaffBenefits; });
}

frmMedicalStaffBenefits* frmMedicalStaffBenefits::existing() { return WindowSlot<frmMedicalStaffBenefits>().data(); }

frmMedicalStaffBenefits::frmMedicalStaffBenefits() {
    setObjectName(QStringLiteral("frmMedicalStaffBenefits"));
    auto* outer = new QVBoxLayout(this);
    // The fixed-size constraint makes the dialog follow its contents, so it shrinks when Form_Load
    // hides the commission controls and grows when they return.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* titles = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        QLabel* title = NewTitleLabel(QStringLiteral("Revenue Centers"), this);
        title->setObjectName(QStringLiteral("label2_%1").arg(i));
        label2 << title;
        titles->addWidget(title, 0, 0);
    }
    outer->addLayout(titles);

    auto* grid = new QGridLayout;
    lblControlNo = NewLabel(this, QStringLiteral("lblControlNo"), QStringLiteral("Control No.      :"));
    txtControlNo = NewLineEdit(this, QStringLiteral("txtControlNo"));
    grid->addWidget(lblControlNo, 0, 0);
    grid->addWidget(txtControlNo, 0, 1);

    dtpPeriod << NewDatePicker(this, QStringLiteral("dtpPeriod_0")) << NewDatePicker(this, QStringLiteral("dtpPeriod_1"));
    auto* period = new QHBoxLayout;
    period->addWidget(dtpPeriod[0]);
    period->addWidget(NewLabel(this, QStringLiteral("lblTo"), QStringLiteral("to")));
    period->addWidget(dtpPeriod[1]);
    period->addStretch();
    grid->addWidget(NewLabel(this, QStringLiteral("lblPeriod"), QStringLiteral("Report  Period:")), 1, 0);
    grid->addLayout(period, 1, 1, 1, 3);

    txtRevenueID = NewLineEdit(this, QStringLiteral("txtRevenueID"));
    cmdSearch = NewButton(this, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    txtRevenueName = NewLookUpResultBox(this, QStringLiteral("txtRevenueName"));
    grid->addWidget(NewLabel(this, QStringLiteral("lblRevenue"), QStringLiteral("Revenue Code:")), 2, 0);
    grid->addWidget(txtRevenueID, 2, 1);
    grid->addWidget(cmdSearch, 2, 2);
    grid->addWidget(txtRevenueName, 2, 3);

    lblItem = NewLabel(this, QStringLiteral("lblItem"), QStringLiteral("Specific Item   :"));
    txtItemID = NewLineEdit(this, QStringLiteral("txtItemID"));
    // A new commission run stores its revenue and item codes.
    LimitToColumn(txtRevenueID, QStringLiteral("Billing..tbVelkCommission"), QStringLiteral("RevenueID"));
    LimitToColumn(txtItemID, QStringLiteral("Billing..tbVelkCommission"), QStringLiteral("ItemID"));
    cmdSearchItem = NewButton(this, QStringLiteral("cmdSearchItem"), QStringLiteral("..."));
    txtItemName = NewLookUpResultBox(this, QStringLiteral("txtItemName"));
    grid->addWidget(lblItem, 3, 0);
    grid->addWidget(txtItemID, 3, 1);
    grid->addWidget(cmdSearchItem, 3, 2);
    grid->addWidget(txtItemName, 3, 3);
    grid->setColumnMinimumWidth(3, 220);
    outer->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    cmdOK = NewButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    const QList<QWidget*> order = {dtpPeriod[0], dtpPeriod[1], txtRevenueID, cmdOK,        cmdCancel,   cmdSearch,
                                   txtRevenueName, txtItemID, cmdSearchItem, txtItemName, txtControlNo};
    // The chain is made pair by pair and differs from the layout: the control number stands at the
    // top but comes last. Tab passes over controls the mode hides.
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    // Enter moves on in the boxes and the pickers; the buttons keep Enter to themselves.
    KeyRules keys;
    keys.enterMovesOn = true;
    InstallKeyFilter(this, keys);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtRevenueID, [this] { return revenueLeft(); });
    m_checks->add(txtItemID, [this] { return itemLeft(); });
    m_checks->add(txtControlNo, [this] { return controlNoLeft(); });

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

void frmMedicalStaffBenefits::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    // Form_Load empties the boxes and moves the focus; a check set off by that would judge boxes
    // nobody has filled in yet.
    LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

// Closing by button or title bar ends here. Clearing the flag makes the next showing load afresh.
// The checks are off while the window hides, since focus leaving a half-filled box could raise a
// message, and on again afterwards because the window is reused.
void frmMedicalStaffBenefits::done(int result) {
    m_loaded = false;
    m_checks->setSuspended(true);
    QDialog::done(result);
    m_checks->setSuspended(false);
}

bool frmMedicalStaffBenefits::isCommission() const { return m_reportType.toUpper() == kCommission; }

// Starts each opening from the same state. The read-only marks are lifted here because a new run
// locks the number and a reprint locks number and item, and both would otherwise carry over.
void frmMedicalStaffBenefits::Form_Load() {
    const QDate today = vb::Date();
    for (QDateEdit* picker : dtpPeriod) picker->setDate(today);
    for (QLineEdit* box : {txtControlNo, txtRevenueID, txtRevenueName, txtItemID, txtItemName}) box->clear();
    txtControlNo->setReadOnly(false);
    txtItemID->setReadOnly(false);
    m_reportDate.clear();
    m_reportTime.clear();
    const bool commission = isCommission();
    for (QWidget* w : {static_cast<QWidget*>(lblControlNo), static_cast<QWidget*>(txtControlNo), static_cast<QWidget*>(lblItem),
                       static_cast<QWidget*>(txtItemID), static_cast<QWidget*>(cmdSearchItem), static_cast<QWidget*>(txtItemName)})
        w->setVisible(commission);
    dtpPeriod[0]->setFocus();
    // The mode is tested as well as the type because the type survives from an earlier opening: a
    // benefits list opened after a new run still finds NEW here and must not fetch a number. A
    // reprint leaves with an empty, editable number.
    if (!commission || m_commissionType != QLatin1String("NEW")) return;

    // This reads the counter without moving it, so opening the window and cancelling uses up no
    // number. A counter row holding null counts as 0 and proposes 1; a table without a row takes
    // the branch below.
    Recordset next = SQLConnection()->Execute(QStringLiteral(
        "Select IsNull(LastCommissionNum, 0 ) + 1 as CommissionNum, GetDate() as CurDate From Billing..tbVelkCommissionNumber"));
    if (next.Eof()) {
        // No counter yet: the first number, which may be changed; the run is dated by the
        // workstation's clock, as the server's is not at hand.
        txtControlNo->setText(QStringLiteral("00000001"));
        const QDateTime now = vb::Now();
        m_reportDate = DateText(now.date());
        m_reportTime = TimeText(now.time());
        return;
    }
    QString fill = QStringLiteral("0");
    // With a last number of 41 the query gives 42, which is brought to eight characters with zeros
    // and then locked.
    txtControlNo->setText(PadOrCut(vb::CStr(next.Fields(QStringLiteral("CommissionNum"))).trimmed(), fill, 8));
    txtControlNo->setReadOnly(true);
    const QDateTime now = next.Fields(QStringLiteral("CurDate")).toDateTime();
    m_reportDate = DateText(now.date());
    m_reportTime = TimeText(now.time());
}

// A revenue centre not found is taken as typed, without a word.
bool frmMedicalStaffBenefits::revenueLeft() {
    clsRevenueCode& revenues = ConnectedRevenueCodes();
    if (revenues.ValidateRevenue(txtRevenueID)) {
        txtRevenueID->setText(revenues.RevenueID.trimmed());
        txtRevenueName->setText(revenues.Revenue.trimmed());
    }
    return true;
}

// The item is looked up in the listing of the revenue centre's examinations, or of its other
// charge items for a centre without examinations of its own.
bool frmMedicalStaffBenefits::itemLeft() {
    clsCodeSearch& search = ConnectedCodeSearch();
    // The listing follows from the revenue code in the box at this moment, so an item code can be
    // found under one centre and not another.
    int listing = ExamListingOf(txtRevenueID->text().trimmed().toUpper());
    if (listing == 0) {
        search.OtherSectionID = txtRevenueID->text();
        listing = clsCodeSearch::ListOtherRevenue;
    }
    if (search.SearchListing(txtItemID->text().trimmed().toUpper(), listing)) {
        const ListingResult found = ListingResultOf(search, listing);
        txtItemID->setText(found.item->ResultCode);
        txtItemName->setText(found.description);
        return true;
    }
    // No answers false, so the entry is not accepted; Yes keeps the unmatched code as typed and
    // moves on to OK.
    if (ui().MsgBox(QStringLiteral("Invalid Code entered! Do you wish to continue?"), vbYesNo | vbCritical) != vbYes) return false;
    cmdOK->setFocus();
    return true;
}

// The numeric test applies to new runs and reprints alike. A new run ends there with its number as
// shown; a reprint goes on to fetch the stored run and refill the window.
bool frmMedicalStaffBenefits::controlNoLeft() {
    if (!vb::IsNumeric(txtControlNo->text())) {
        ui().MsgBox(QStringLiteral("Invalid Control Number."), vbCritical);
        return false;
    }
    if (m_commissionType != QLatin1String("REPRINT")) return true;
    // The server splits RunDate into date and time texts, as Form_Load does for a new run. A run
    // stored without an item reads as an empty string, not null.
    Recordset run = SQLConnection()->Execute(
        "Select CommissionNum, StartDate, EndingDate, Convert( Varchar(10), RunDate, 101) as ReportDate, Convert(Varchar(10), RunDate, "
        "108) as ReportTime, RevenueID, IsNull( ItemID, '') as ItemID From Billing..tbVelkCommission Where CommissionNum = '" +
        EscapeQuotes(txtControlNo->text().trimmed()) + "'");
    if (run.Eof()) {
        ui().MsgBox(QStringLiteral("Control Number does not exists!"), vbCritical);
        txtControlNo->setReadOnly(false);
        txtControlNo->clear();
        return false;
    }
    // The stored values replace whatever was typed or picked before, so the report is asked for
    // with the run's own period and codes.
    txtControlNo->setText(vb::CStr(run.Fields(QStringLiteral("CommissionNum"))));
    dtpPeriod[0]->setDate(run.Fields(QStringLiteral("StartDate")).toDate());
    dtpPeriod[1]->setDate(run.Fields(QStringLiteral("EndingDate")).toDate());
    m_reportDate = vb::CStr(run.Fields(QStringLiteral("ReportDate")));
    m_reportTime = vb::CStr(run.Fields(QStringLiteral("ReportTime")));
    txtRevenueID->setText(vb::CStr(run.Fields(QStringLiteral("RevenueID"))));
    txtItemID->setText(vb::CStr(run.Fields(QStringLiteral("ItemID"))));
    // Number and item are locked once the run is found; Form_Load unlocks them at the next
    // showing.
    txtControlNo->setReadOnly(true);
    txtItemID->setReadOnly(true);
    return true;
}

// The order matters: period and control number are checked first, a new run's commissions are
// generated next, and the report opens last, since it prints what was generated.
void frmMedicalStaffBenefits::cmdOK_Click() {
    RunGuarded([this] {
        if (!CheckReportPeriod(dtpPeriod[0]->date(), dtpPeriod[1]->date())) return;
        const QString type = m_reportType.toUpper();
        const bool commission = type == kCommission;
        if (commission && m_commissionType != QLatin1String("NEW") && txtControlNo->text().trimmed().isEmpty()) {
            ui().setHourglass(false);
            ui().MsgBox(QStringLiteral("Invalid Control Number."));
            return;
        }
        const QString start = DateText(dtpPeriod[0]->date());
        const QString end = DateText(dtpPeriod[1]->date());
        QString file;
        QString caption;
        // The values carry no names, so their order in the list matches them to the report's
        // parameters: four for the benefits list, ten for the commissions.
        QVariantList values;
        if (type == kBenefits) {
            file = gReportFolder + QStringLiteral("/MedicalStaffBenefits.rpt");
            caption = QStringLiteral("List of Medical Staff Benefits");
            values = {start, end, txtRevenueID->text(), gAddress1};
        } else if (commission) {
            // A reprint skips this step; otherwise the server would be asked to generate the same
            // number twice. Typed texts go through EscapeQuotes because a single quote would end
            // the quoted argument; the dates are built from digits and slashes and need none.
            if (m_commissionType == QLatin1String("NEW"))
                SQLConnection()->Execute("Billing..spVelk_GenerateDoctorsCommisionPaid '" + start + "','" + end + "','" +
                                         EscapeQuotes(txtControlNo->text().trimmed()) + "','" + EscapeQuotes(txtRevenueID->text()) + "','" +
                                         EscapeQuotes(txtItemID->text().trimmed()) + "'");
            file = gReportFolder + QStringLiteral("/DoctorsCommisionPaid.rpt");
            caption = m_reportType;
            // Without a current user the name is passed empty instead of being read through a null
            // pointer.
            values = {txtRevenueID->text(), txtControlNo->text(), gCompany, gAddress1,
                      gCurrentUser ? gCurrentUser->employeename() : QString(), start, end, m_reportDate, m_reportTime,
                      txtItemID->text().trimmed()};
        } else {
            return;  // no opener passes another mode
        }
        OpenReportFile(file, values);
        close();
        ui().setHourglass(false);
        if (gClientName == QLatin1String("QTN")) OfferDocumentsFolderExport(file);
        ShowReport(false, caption, false, true);
    });
}

// Mode and type must be set before the window is shown, because Form_Load reads them to choose the
// visible controls and to decide whether to propose a number.
void OpenDoctorsCommission(const QString& commissionType) {
    frmMedicalStaffBenefits& window = frmMedicalStaffBenefits::instance();
    window.ReportType(QStringLiteral("Doctors Commission"));
    window.CommissionType(commissionType);
    ui().showModal(&window);
}

void OpenMedicalStaffBenefits() {
    frmMedicalStaffBenefits& window = frmMedicalStaffBenefits::instance();
    window.ReportType(QStringLiteral("Medical Staff Benefits"));
    ui().showModal(&window);
}

}  // namespace ar
