#include "frmClearance.h"

#include "AccountWindowKit.h"
#include "platform/db/FailedSave.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/DatePicker.h"
#include "shell/Globals.h"
#include "shell/ReportOutput.h"
#include "shell/clsPatientList.h"
#include "shell/modStartup.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace ar {

namespace {

QTimeEdit* timePicker(QWidget* parent, const char* name) {
    auto* picker = new QTimeEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("hh:mm AP"));
    return picker;
}

// A picker's date or time as the date value the slip's formats are given.
QVariant dateValue(const QDate& date) { return QDateTime(date, QTime(0, 0)); }
QVariant timeValue(const QTime& time) { return QDateTime(QDate(1899, 12, 30), time); }

}  // namespace

frmClearance& frmClearance::instance() {
    return OneWindow<frmClearance>([] { return new frmClearance; });
}

frmClearance* frmClearance::existing() { return WindowSlot<frmClearance>().data(); }

frmClearance::frmClearance() {
    setObjectName(QStringLiteral("frmClearance"));
    setWindowTitle(QStringLiteral("Clearance"));
    auto* layout = new QVBoxLayout(this);

    auto* heading = new QLabel(QStringLiteral("EFFECTIVITY"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto* grid = new QGridLayout;
    dtpDate = NewDatePicker(this, QStringLiteral("dtpDate"));
    txtTime = timePicker(this, "txtTime");
    grid->addWidget(new QLabel(QStringLiteral("Date")), 0, 0);
    grid->addWidget(dtpDate, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Time")), 0, 2);
    grid->addWidget(txtTime, 0, 3);
    txtClearanceRemark = new QLineEdit(this);
    txtClearanceRemark->setObjectName(QStringLiteral("txtClearanceRemark"));
    grid->addWidget(new QLabel(QStringLiteral("Remarks")), 1, 0);
    grid->addWidget(txtClearanceRemark, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("The patient can stay in his/her room until:")), 2, 0, 1, 4);
    dtpRoomDate = NewDatePicker(this, QStringLiteral("dtpRoomDate"));
    dtpRoomTime = timePicker(this, "dtpRoomTime");
    grid->addWidget(dtpRoomDate, 3, 1);
    grid->addWidget(dtpRoomTime, 3, 3);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    cmdClearanceSlip = new QPushButton(QStringLiteral("&OK"), this);
    cmdClearanceSlip->setObjectName(QStringLiteral("cmdClearanceSlip"));
    cmdcancelClearanceslip = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdcancelClearanceslip->setObjectName(QStringLiteral("cmdcancelClearanceslip"));
    for (QPushButton* b : {cmdClearanceSlip, cmdcancelClearanceslip}) {
        b->setFlat(true);
        b->setAutoDefault(false);
    }
    buttons->addStretch();
    buttons->addWidget(cmdClearanceSlip);
    buttons->addWidget(cmdcancelClearanceslip);
    layout->addLayout(buttons);

    connect(cmdClearanceSlip, &QPushButton::clicked, this, [this] { printSlip(); });
    connect(cmdcancelClearanceslip, &QPushButton::clicked, this, [this] { cancel(); });

    // The window closes through Cancel alone, which writes its remark to the activity log:
    // Esc does nothing, and the title bar's close box is its Cancel.
    SetEscLeaves(this, EscLeaves::Not);
    CloseBoxLeavesByButton(this);
}

void frmClearance::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) Form_Load();
}

void frmClearance::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmClearance::Form_Load() {
    // The slip is effective from now: the server's date of sign-in and the clock's time.
    const QDateTime now = vb::Now();
    const QDate today = vb::IsDate(gCurDate) ? vb::CDate(gCurDate).date() : now.date();
    const QTime time(now.time().hour(), now.time().minute());
    dtpDate->setDate(today);
    dtpRoomDate->setDate(today);
    txtTime->setTime(time);
    dtpRoomTime->setTime(time);
    txtClearanceRemark->clear();
}

qint64 frmClearance::TakeNextCertNum() {
    Connection& db = *SQLConnection();
    // Touching the row first takes its lock, so that a second workstation waits here
    // instead of reading the number this one is about to issue.
    db.Execute(QStringLiteral("Update Billing..tbVelkLastCertNum Set CertNum = CertNum"));
    Recordset rs = db.Execute(QStringLiteral("Select top 1 isnull(CertNum,0) as CertNum from Billing..tbVelkLastCertNum"));
    if (rs.Eof()) {
        db.Execute(QStringLiteral("Insert Into Billing..tbVelkLastCertNum (CertNum) Values (1)"));
        return 1;
    }
    const qint64 next = rs.Fields(QStringLiteral("CertNum")).toLongLong() + 1;
    db.Execute("Update Billing..tbVelkLastCertNum Set CertNum = " + vb::Str(double(next)));
    return next;
}

void frmClearance::printSlip() {
    try {
        PatientList().Update_LogFile(gEmployeeCode, "Click OK (Clearance Tab) [" + AdmNum + "];");
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return;
    }
    ui().setHourglass(true);
    ConnectionPtr db = SQLConnection();
    // The number is taken and the slip built in one unit: a slip that cannot be built
    // leaves the counter as it was, and the number is the workstation's before the
    // viewer opens.
    try {
        db->BeginTrans();
        const qint64 number = TakeNextCertNum();
        OpenReportFile(gReportFolder + "/ClearanceSlip.rpt",
                       {HospAddress, PatientName, Sex, Room, vb::Format(dateValue(dtpDate->date()), QStringLiteral("MMMM dd, yyyy")),
                        vb::Format(timeValue(txtTime->time()), QStringLiteral("HH:mm AM/PM")),
                        gCurrentUser ? gCurrentUser->employeename() : QString(), vb::Str(double(number)), AdmNum,
                        txtClearanceRemark->text(),
                        vb::Format(dateValue(dtpRoomDate->date()), QStringLiteral("MMMM dd, yyyy")),
                        vb::Format(timeValue(dtpRoomTime->time()), QStringLiteral("HH:mm AM/PM"))});
        db->CommitTrans();
    } catch (const std::exception& e) {
        RollbackFailedSave(*db);
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return;
    }
    ui().setHourglass(false);
    try {
        ShowReport(false, QStringLiteral("Clearance Slip"), false, true);
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

void frmClearance::cancel() {
    try {
        PatientList().Update_LogFile(gEmployeeCode, QStringLiteral("Click Cancel (Clearance Tab);"));
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
    reject();
    ui().setHourglass(false);
}

}  // namespace ar
