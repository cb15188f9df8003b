#include "frmReportPeriodDocReferral.h"

#include "frmReportDocNumRevoke.h"
#include "accounts/AccountWindowKit.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kDetailedFile = QStringLiteral("DoctorsReferralDiscountReportDetailed.rpt");
const QString kDetailedCaption = QStringLiteral("Doctors Referral Discount Detailed Report");

// A picker's date as "mm/dd/yyyy": the workstation's short date text that the range goes to
// the server in (whatever the workstation's own settings), and the reports' form.
QString DateText(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

// The doctors' referral discounts ("DR", as d) of a range that no posted document holds:
// neither filed under a posted document nor, for a document posted before its lines were
// filed, within that document's own range. The document being filed (`filing`) holds none yet.
QString unpostedLines(const QString& start, const QString& end, const QString& filing = {}) {
    const QString other = filing.isEmpty() ? QString() : " AND h.DocNum <> '" + EscapeQuotes(filing) + "'";
    return "Billing..tbBillDiscountDetails d WHERE d.DiscountCode = 'DR' AND d.TransDate >= '" + start +
           "' AND d.TransDate < DateAdd(day, 1, '" + end +
           "') AND NOT EXISTS (SELECT 1 FROM Billing..TbDoctorsReferral r JOIN Billing..tbDoctorsReferralHeader h ON h.DocNum = r.DocNum"
           " WHERE h.Status = 'P' AND r.DetailID = d.DetailID" + other + ")" +
           " AND NOT EXISTS (SELECT 1 FROM Billing..tbDoctorsReferralHeader h WHERE h.Status = 'P'" + other +
           " AND NOT EXISTS (SELECT 1 FROM Billing..TbDoctorsReferral r WHERE r.DocNum = h.DocNum)"
           " AND d.TransDate >= h.StartDate AND d.TransDate < DateAdd(day, 1, h.EndDate))";
}

}  // namespace

frmReportPeriodDocReferral& frmReportPeriodDocReferral::instance() {
    return OneWindow<frmReportPeriodDocReferral>([] { return new frmReportPeriodDocReferral; });
}

frmReportPeriodDocReferral* frmReportPeriodDocReferral::existing() { return WindowSlot<frmReportPeriodDocReferral>().data(); }

frmReportPeriodDocReferral::frmReportPeriodDocReferral() {
    setObjectName(QStringLiteral("frmReportPeriodDocReferral"));
    auto* outer = new QVBoxLayout(this);
    // As small as its contents, yet wide enough for the title bar to show the caption whole.
    outer->setSizeConstraint(QLayout::SetMinimumSize);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnu = menuBar->addMenu(QStringLiteral("Menu"));
    mnu->setObjectName(QStringLiteral("mnu"));
    mnuCancel = mnu->addAction(QStringLiteral("Cancellation"));
    mnuCancel->setObjectName(QStringLiteral("mnuCancel"));
    outer->setMenuBar(menuBar);

    fraRentals = NewFrame(this, QStringLiteral("fraRentals"), QStringLiteral("Report Type"));
    optSummary = NewOptionButton(fraRentals, QStringLiteral("optSummary"), QStringLiteral("Summary"));
    optDetailed = NewOptionButton(fraRentals, QStringLiteral("optDetailed"), QStringLiteral("Detailed"));
    auto* choice = new QHBoxLayout(fraRentals);
    choice->addWidget(optSummary);
    choice->addWidget(optDetailed);
    outer->addWidget(fraRentals);

    auto* period = new QGridLayout;
    const QStringList captions = {QStringLiteral(" Start Date"), QStringLiteral(" End Date")};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(captions[i], this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1 << label;
        dtpPeriod << NewDatePicker(this, QStringLiteral("dtpPeriod_%1").arg(i));
        period->addWidget(Label1[i], i, 0);
        period->addWidget(dtpPeriod[i], i, 1);
        // Enter in a picker moves on to the next control and starts nothing.
        KeyRules keys;
        keys.enterMovesOn = true;
        InstallKeyFilter(dtpPeriod[i], keys);
    }
    outer->addLayout(period);

    auto* buttons = new QHBoxLayout;
    cmdOkTrans = new QPushButton(QStringLiteral("Ok"), this);
    cmdOkTrans->setObjectName(QStringLiteral("cmdOkTrans"));
    cmdPostTrans = new QPushButton(QStringLiteral("Post Transaction "), this);
    cmdPostTrans->setObjectName(QStringLiteral("cmdPostTrans"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    for (QPushButton* b : {cmdOkTrans, cmdPostTrans, cmdCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);

    connect(optSummary, &QRadioButton::toggled, this, [this] { showChoice(); });
    connect(cmdOkTrans, &QPushButton::clicked, this, [this] { cmdOkTrans_Click(); });
    connect(cmdPostTrans, &QPushButton::clicked, this, [this] { cmdPostTrans_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(mnuCancel, &QAction::triggered, this, [this] { mnuCancel_Click(); });
}

void frmReportPeriodDocReferral::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    Form_Load();
}

void frmReportPeriodDocReferral::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmReportPeriodDocReferral::Form_Load() {
    const QDate today = vb::Date();
    for (QDateEdit* picker : dtpPeriod) picker->setDate(today);
    optSummary->setChecked(true);
    showChoice();
    setWindowTitle(m_reportType);
    dtpPeriod[0]->setFocus();
}

// "Ok" belongs to the summary, "Post Transaction " to the detailed report.
void frmReportPeriodDocReferral::showChoice() {
    const bool summary = optSummary->isChecked();
    cmdOkTrans->setVisible(summary);
    cmdPostTrans->setVisible(!summary);
}

void frmReportPeriodDocReferral::cmdOkTrans_Click() {
    // A period that ends before it starts would run silently into an empty report.
    if (!CheckReportPeriod(dtpPeriod[0]->date(), dtpPeriod[1]->date(), false)) return;
    RunGuarded([this] {
        OpenReportFile(gReportFolder + QStringLiteral("/DoctorsReferralDiscountReportSummary.rpt"),
                       {DateText(dtpPeriod[0]->date()),
                        DateText(dtpPeriod[1]->date()), QString(), QStringLiteral("1")});
        ui().setHourglass(false);
        ShowReport(false, QStringLiteral("Doctors Referral Discount Summary Report"), false, true);
    });
}

void frmReportPeriodDocReferral::cmdPostTrans_Click() {
    // A period that ends before it starts would run silently into an empty report.
    if (!CheckReportPeriod(dtpPeriod[0]->date(), dtpPeriod[1]->date(), false)) return;
    RunGuarded([this] {
        const QString start = DateText(dtpPeriod[0]->date());
        const QString end = DateText(dtpPeriod[1]->date());
        const QString postedCheck = "Billing.dbo.[VELK_CheckIfPosted] '" + start + "','" + end + "'";
        ConnectionPtr db = SQLConnection();
        Recordset last = db->Execute(QStringLiteral("Billing.dbo.[VELK_GetLastDocNum]"));
        if (last.Eof()) {
            // An empty range issues no number, not even the counter's first.
            if (!rangeHasDiscounts()) return;
            // The first document ever: the counter starts at 1, whether or not this range posts.
            db->Execute(QStringLiteral("Insert into Billing..tbDoctorLastNum values(1)"));
            Recordset posted = db->Execute(postedCheck);
            if (!posted.Eof()) {
                ui().setHourglass(false);
                ui().MsgBox(QStringLiteral("This Date Range has been Posted"), vbInformation);
                return;
            }
            fileDocument(QStringLiteral("1"), false);
            showDetailed(QStringLiteral("1"), QString(), dtpPeriod[0]->date(), dtpPeriod[1]->date());
            return;
        }
        const QVariant lastNumber = last.Fields(QStringLiteral("DocNum"));
        last.Close();
        Recordset posted = db->Execute(postedCheck);
        if (posted.Eof()) {
            if (!rangeHasDiscounts()) return;
            const QString number = QString::number(lastNumber.toLongLong() + 1);
            fileDocument(number, true);
            showDetailed(number, QString(), dtpPeriod[0]->date(), dtpPeriod[1]->date());
            return;
        }
        // The question names the document that holds the range; only a check that answers
        // no number leaves it to the counter's last one.
        QString holder = posted.HasField(QStringLiteral("DocNum")) ? vb::CStr(posted.Fields(QStringLiteral("DocNum"))).trimmed() : QString();
        // The reprint or view is that document as it was posted: its own number and range,
        // not whatever the range typed now holds.
        QDate from = dtpPeriod[0]->date(), to = dtpPeriod[1]->date();
        QString number;
        if (!holder.isEmpty()) {
            number = holder;
            if (posted.HasField(QStringLiteral("StartDate")) && posted.Fields(QStringLiteral("StartDate")).isValid())
                from = posted.Fields(QStringLiteral("StartDate")).toDate();
            if (posted.HasField(QStringLiteral("EndDate")) && posted.Fields(QStringLiteral("EndDate")).isValid())
                to = posted.Fields(QStringLiteral("EndDate")).toDate();
        } else {
            holder = vb::CStr(lastNumber);
        }
        // Lines of the range that the posted document does not hold (saved before it in days
        // outside its range, or after it was posted) are posted now under a document of their
        // own, and the clerk is told which.
        if (const int unposted = unpostedCount(); unposted > 0) {
            const QString next = QString::number(lastNumber.toLongLong() + 1);
            fileDocument(next, true);
            ui().setHourglass(false);
            ui().MsgBox("This Date Range overlaps Document Number: " + holder + ".\r\n" + QString::number(unposted) +
                            " referral discount line(s) of the range that it does not hold were posted as Document Number: " +
                            next + ".",
                        vbInformation);
            showDetailed(next, QString(), dtpPeriod[0]->date(), dtpPeriod[1]->date());
            return;
        }
        ui().setHourglass(false);
        const int answer = ui().MsgBox("This Date Range has been Posted by Document Number: " + holder + "\r\n" +
                                           QStringLiteral("Click YES to REPRINT and NO to VIEW."),
                                       vbYesNo | vbInformation);
        showDetailed(number, answer == vbYes ? QStringLiteral("0") : QStringLiteral("1"), from, to);
    });
}

// A range without a referral discount posts no document: it is said so, and nothing is
// written (no number taken, no header filed).
bool frmReportPeriodDocReferral::rangeHasDiscounts() {
    const QString start = DateText(dtpPeriod[0]->date());
    const QString end = DateText(dtpPeriod[1]->date());
    Recordset rs = SQLConnection()->Execute("SELECT Count(*) AS Lines FROM Billing..tbBillDiscountDetails WHERE DiscountCode = 'DR' AND TransDate >= '" +
                                            start + "' AND TransDate < DateAdd(day, 1, '" + end + "')");
    const bool any = rs.Fields(QStringLiteral("Lines")).toInt() > 0;
    rs.Close();
    if (any) return true;
    ui().setHourglass(false);
    ui().MsgBox("There is no doctors' referral discount from " + start + " to " + end + " to post. No document was posted.", vbInformation);
    return false;
}

int frmReportPeriodDocReferral::unpostedCount() {
    Recordset rs = SQLConnection()->Execute("SELECT Count(*) AS Lines FROM " +
                                            unpostedLines(DateText(dtpPeriod[0]->date()), DateText(dtpPeriod[1]->date())));
    const int lines = rs.Fields(QStringLiteral("Lines")).toInt();
    rs.Close();
    return lines;
}

// The header and the discount lines it covers are filed together, so that the document can
// be printed again as it was posted; a line another posted document holds stays with it.
void frmReportPeriodDocReferral::fileDocument(const QString& number, bool updateCounter) {
    const QString start = DateText(dtpPeriod[0]->date());
    const QString end = DateText(dtpPeriod[1]->date());
    QStringList statements = {"Insert into Billing..tbDoctorsReferralHeader values('" + number + "','" +
                              EscapeQuotes(gCurrentUser ? gCurrentUser->employeecode() : QString()) + "','" +
                              start + "','" + end + "','" +
                              vb::Now().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")) + "','P')"};
    statements << "INSERT INTO Billing..TbDoctorsReferral (DocNum, DetailID, DoctorID, IDNum, Discount) SELECT '" + number +
                      "', d.DetailID, d.DoctorID, d.IDNum, d.Discount FROM " + unpostedLines(start, end, number);
    if (updateCounter) statements << "Update Billing..tbDoctorLastNum set DocNum = '" + number + "'";
    QString failure;
    if (!ExecuteInTransaction(statements, &failure)) throw DbError(failure);
}

void frmReportPeriodDocReferral::showDetailed(const QString& number, const QString& mode, const QDate& from, const QDate& to) {
    OpenReportFile(gReportFolder + "/" + kDetailedFile, {DateText(from), DateText(to), number, mode});
    ui().setHourglass(false);
    ShowReport(false, kDetailedCaption, false, true);
}

void frmReportPeriodDocReferral::mnuCancel_Click() {
    frmReportDocNumRevoke& revoke = frmReportDocNumRevoke::instance();
    revoke.ReportType(QStringLiteral("REVOKE DOCTOR NUM"));
    ui().showModal(&revoke);
}

void OpenDoctorsReferralDiscount() {
    frmReportPeriodDocReferral& window = frmReportPeriodDocReferral::instance();
    window.ReportType(QStringLiteral("DOCTORS REFERRAL DISCOUNT"));
    ui().showModal(&window);
}

}  // namespace ar
