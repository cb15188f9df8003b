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

}  // namespace

frmReportPeriodDocReferral& frmReportPeriodDocReferral::instance() {
    return OneWindow<frmReportPeriodDocReferral>([] { return new frmReportPeriodDocReferral; });
}

frmReportPeriodDocReferral* frmReportPeriodDocReferral::existing() { return WindowSlot<frmReportPeriodDocReferral>().data(); }

frmReportPeriodDocReferral::frmReportPeriodDocReferral() {
    setObjectName(QStringLiteral("frmReportPeriodDocReferral"));
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);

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
            // The first document ever: the counter starts at 1, whether or not this range posts.
            db->Execute(QStringLiteral("Insert into Billing..tbDoctorLastNum values(1)"));
            Recordset posted = db->Execute(postedCheck);
            if (!posted.Eof()) {
                ui().setHourglass(false);
                ui().MsgBox(QStringLiteral("This Date Range has been Posted"), vbInformation);
                return;
            }
            fileDocument(QStringLiteral("1"), false);
            showDetailed(QStringLiteral("1"), QString());
            return;
        }
        const QVariant lastNumber = last.Fields(QStringLiteral("DocNum"));
        last.Close();
        Recordset posted = db->Execute(postedCheck);
        if (posted.Eof()) {
            const QString number = QString::number(lastNumber.toLongLong() + 1);
            fileDocument(number, true);
            showDetailed(number, QString());
            return;
        }
        // The question names the document that holds the range; only a check that answers
        // no number leaves it to the counter's last one.
        QString holder = posted.HasField(QStringLiteral("DocNum")) ? vb::CStr(posted.Fields(QStringLiteral("DocNum"))).trimmed() : QString();
        if (holder.isEmpty()) holder = vb::CStr(lastNumber);
        ui().setHourglass(false);
        const int answer = ui().MsgBox("This Date Range has been Posted by Document Number: " + holder + "\r\n" +
                                           QStringLiteral("Click YES to REPRINT and NO to VIEW."),
                                       vbYesNo | vbInformation);
        showDetailed(QString(), answer == vbYes ? QStringLiteral("0") : QStringLiteral("1"));
    });
}

void frmReportPeriodDocReferral::fileDocument(const QString& number, bool updateCounter) {
    QStringList statements = {"Insert into Billing..tbDoctorsReferralHeader values('" + number + "','" +
                              EscapeQuotes(gCurrentUser ? gCurrentUser->employeecode() : QString()) + "','" +
                              DateText(dtpPeriod[0]->date()) + "','" + DateText(dtpPeriod[1]->date()) + "','" +
                              vb::Now().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")) + "','P')"};
    if (updateCounter) statements << "Update Billing..tbDoctorLastNum set DocNum = '" + number + "'";
    QString failure;
    if (!ExecuteInTransaction(statements, &failure)) throw DbError(failure);
}

void frmReportPeriodDocReferral::showDetailed(const QString& number, const QString& mode) {
    OpenReportFile(gReportFolder + "/" + kDetailedFile,
                   {DateText(dtpPeriod[0]->date()), DateText(dtpPeriod[1]->date()),
                    number, mode});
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
