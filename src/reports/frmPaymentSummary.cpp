#include "frmPaymentSummary.h"

#include "PeriodReportCatalogue.h"
#include "ReportWindowKit.h"
#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModDates.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/ReportOutput.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kPaymentSummary = QStringLiteral("PAYMENT SUMMARY REPORT");

// The four overall reports: file, caption and group tree.
struct OverallReport {
    QString key;
    QString file;
    QString caption;
    bool groupTree;
};

const QList<OverallReport>& overallReports() {
    static const QList<OverallReport> reports = {
        {"OVER ALL COLLECTION REPORT", "OverAllCollection.rpt", "Over All Collection Detailed Report", true},
        {"OVER ALL COLLECTION SUMMARY REPORT", "OverAllCollectionSummary.rpt", "Over All Collection Summary Report", true},
        {"OVER ALL COLLECTION BY YEAR", "OverAllCollectionByYear.rpt", "", false},
        {"OVER ALL COLLECTION BY MONTH", "OverAllCollectionByMonth.rpt", "Over All Collection Report - By Month", false},
    };
    return reports;
}

const OverallReport* findOverall(const QString& key) {
    for (const OverallReport& r : overallReports())
        if (r.key == key) return &r;
    return nullptr;
}

bool sameMonth(const QDate& a, const QDate& b) { return a.month() == b.month() && a.year() == b.year(); }

}  // namespace

void DefaultPeriod(const QString& code, const QDate& today, const QDate& loginDate, QDate& begin, QDate& end) {
    const bool loginMonth = sameMonth(today, loginDate);
    if (code == QLatin1String("1") || code == QLatin1String("5")) {
        begin = QDate(today.year(), 1, 1);
        end = loginMonth ? today : QDate(today.year(), 12, 31);
    } else if (code == QLatin1String("2")) {
        begin = MonthFirstDay(today);
        end = loginMonth ? today : QDate(today.year(), today.month(), DaysInMonth(qint16(today.month()), qint16(today.year())).toInt());
    } else if (code == QLatin1String("3")) {
        begin = today.addDays(-6);
        end = today;
    } else if (code == QLatin1String("4")) {
        begin = today;
        end = today;
    }
}

QString PeriodRefusal(const QString& code, const QDate& begin, const QDate& end, const QDate& today, bool& known) {
    known = true;
    if (begin > end) return QStringLiteral("Start Date should not be greater than End date.");
    if (code == QLatin1String("1")) {
        if (begin.toString(QStringLiteral("MM/dd")) != QLatin1String("01/01"))
            return QStringLiteral("Start Date should be the beginning of the year (Ex. 01/01/2003).");
        if (end.toString(QStringLiteral("MM/dd")) != QLatin1String("12/31") && end.year() != today.year())
            return QStringLiteral("End Date should be the last date of the year (Ex. 12/31/2003).");
        if (begin.year() != end.year()) return QStringLiteral("Start Date and End Date should be of the same year.");
    } else if (code == QLatin1String("2")) {
        // A month is a month of a year: January of one year and of the next are two months.
        if (!sameMonth(begin, end)) return QStringLiteral("Start Date and End Date should be of the same month.");
        if (begin.day() != 1) return QStringLiteral("Start Date should be the first day of the month.");
        if (QString::number(end.day()) != DaysInMonth(qint16(end.month()), qint16(end.year())) && !sameMonth(end, today))
            return QStringLiteral("End Date should be last day of the month.");
    } else if (code == QLatin1String("3")) {
        if (begin.daysTo(end) > 6) return QStringLiteral("Date difference should not be greater than 7 days.");
    } else if (code == QLatin1String("4")) {
        if (begin.toString(QStringLiteral("MM/dd/yyyy")) != end.toString(QStringLiteral("MM/dd/yyyy")))
            return QStringLiteral("Start Date and End Date should be of the same day.");
    } else if (code != QLatin1String("5")) {
        known = false;
    }
    return {};
}

frmPaymentSummary& frmPaymentSummary::instance() {
    return OneWindow<frmPaymentSummary>([] { return new frmPaymentSummary; });
}

frmPaymentSummary* frmPaymentSummary::existing() { return WindowSlot<frmPaymentSummary>().data(); }

frmPaymentSummary::frmPaymentSummary() {
    setObjectName(QStringLiteral("frmPaymentSummary"));
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    const QList<QLabel*> titles = AddOverlaidTitles(this, outer, QStringLiteral("lblSTitle"), QStringLiteral("lblTitle"));
    lblSTitle = titles[0];
    lblTitle = titles[1];

    QGroupBox* dates = NewFrame(this, QStringLiteral("fraReportDate"), QStringLiteral("Report Date"));
    auto* dateGrid = new QGridLayout(dates);
    const QStringList kinds = {QStringLiteral("Yearly"), QStringLiteral("Monthly"), QStringLiteral("Weekly"), QStringLiteral("Daily")};
    for (int i = 0; i < kinds.size(); ++i) {
        optDate << NewOptionButton(dates, QStringLiteral("optDate_%1").arg(i), kinds[i]);
        dateGrid->addWidget(optDate[i], 0, i);
    }
    dtpBeginningDate = NewDatePicker(dates, QStringLiteral("dtpBeginningDate"));
    dtpEndingDate = NewDatePicker(dates, QStringLiteral("dtpEndingDate"));
    AddLabelledField(dateGrid, 1, 0, QStringLiteral("Beginning Date: "), dtpBeginningDate, 3);
    AddLabelledField(dateGrid, 2, 0, QStringLiteral("Ending Date: "), dtpEndingDate, 3);
    outer->addWidget(dates);

    QGroupBox* options = NewFrame(this, QStringLiteral("fraReportOptions"), QStringLiteral("Report Options"));
    auto* optionGrid = new QGridLayout(options);
    optOption << NewOptionButton(options, QStringLiteral("optOption_0"), QStringLiteral("All"))
              << NewOptionButton(options, QStringLiteral("optOption_1"), QStringLiteral("Specific"));
    optionGrid->addWidget(optOption[0], 0, 0);
    optionGrid->addWidget(optOption[1], 0, 1);
    txtAccount << NewLineEdit(options, QStringLiteral("txtAccount_0")) << NewLookUpResultBox(options, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    optionGrid->addWidget(txtAccount[0], 1, 0);
    optionGrid->addWidget(cmdFind, 1, 1);
    optionGrid->addWidget(txtAccount[1], 1, 2);
    chkPF = NewCheckBox(options, QStringLiteral("chkPF"), QStringLiteral("With Professional Fee"));
    chkPersonal = NewCheckBox(options, QStringLiteral("chkPersonal"), QStringLiteral("Personal"));
    optionGrid->addWidget(chkPF, 2, 0, 1, 2);
    optionGrid->addWidget(chkPersonal, 2, 2);
    optionGrid->addWidget(new QLabel(QStringLiteral("Certified by:"), options), 3, 0);
    txtCollector << NewLineEdit(options, QStringLiteral("txtCollector_0")) << NewLookUpResultBox(options, QStringLiteral("txtCollector_1"));
    cmdBuild << NewFindButton(QStringLiteral("cmdBuild_0"));
    optionGrid->addWidget(txtCollector[0], 4, 0);
    optionGrid->addWidget(cmdBuild[0], 4, 1);
    optionGrid->addWidget(txtCollector[1], 4, 2);
    outer->addWidget(options);

    auto* hint = new QLabel(QStringLiteral("Enter Account Number for specific company  or <ESC>/Cancel to exit"), this);
    hint->setObjectName(QStringLiteral("lblHint"));
    outer->addWidget(hint);
    auto* buttons = new QHBoxLayout;
    optOptions = AddButtonRow(buttons, this, QStringLiteral("optOptions"), {QStringLiteral("OK"), QStringLiteral("&Cancel")});
    outer->addLayout(buttons);

    InstallKeyFilter(this, OptionWindowKeys());
    m_checks = new FocusLeaveChecks(this);
    WireCodeNamePair(*m_checks, {txtAccount[0], txtAccount[1], CodeLookUp::Company, NumericCode::WholeText, kAccountCodeMissing}, cmdFind);
    WireCodeNamePair(*m_checks, {txtCollector[0], txtCollector[1], CodeLookUp::SectionHead, NumericCode::None, QString()}, cmdBuild[0]);

    const QStringList codes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    for (int i = 0; i < optDate.size(); ++i)
        connect(optDate[i], &QRadioButton::clicked, this, [this, code = codes[i]] { SetDefaultPeriod(code); });
    for (QRadioButton* b : optOption) connect(b, &QRadioButton::clicked, this, [this] { optionClicked(); });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { ok(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { close(); });
}

void frmPaymentSummary::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) ensureLoaded();
}

void frmPaymentSummary::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmPaymentSummary::SetReportType(const QString& reportType) {
    m_reportType = reportType;
    // A second command on the open window lays it out for its own report.
    m_loaded = false;
    ensureLoaded();
}

void frmPaymentSummary::ensureLoaded() {
    if (m_loaded) return;
    m_loaded = true;
    Form_Load();
}

void frmPaymentSummary::Form_Load() {
    m_checks->setSuspended(true);
    // The design state.
    m_periodCode.clear();
    optDate[1]->setChecked(true);
    for (QRadioButton* b : optDate) b->setVisible(true);
    optOption[0]->setEnabled(true);
    optOption[1]->setEnabled(true);
    optOption[1]->setChecked(true);
    for (QLineEdit* box : txtAccount + txtCollector) box->clear();
    txtAccount[0]->setEnabled(true);
    cmdFind->setEnabled(true);
    chkPF->setVisible(false);
    chkPF->setChecked(false);
    chkPersonal->setVisible(false);
    chkPersonal->setChecked(false);

    const QDate login = ServerToday();
    for (QDateEdit* picker : {dtpBeginningDate, dtpEndingDate}) {
        picker->setMaximumDate(login);
        picker->setDate(login);
    }
    lblTitle->setText(m_reportType);
    lblSTitle->setText(m_reportType);
    const QString key = m_reportType.toUpper();
    if (findOverall(key)) {
        chkPF->setVisible(true);
        optOption[0]->setChecked(true);
        optOption[1]->setEnabled(false);
        optionClicked();
        const bool byPeriodKind = key == QLatin1String("OVER ALL COLLECTION REPORT") || key == QLatin1String("OVER ALL COLLECTION SUMMARY REPORT");
        for (QRadioButton* b : optDate) b->setVisible(byPeriodKind);
        SetDefaultPeriod(byPeriodKind ? QStringLiteral("2") : key.endsWith(QLatin1String("BY YEAR")) ? QStringLiteral("5") : QStringLiteral("1"));
    } else if (key == kPaymentSummary) {
        chkPersonal->setVisible(true);
    }
    m_checks->setSuspended(false);
}

void frmPaymentSummary::optionClicked() {
    const bool all = optOption[0]->isChecked();
    m_checks->setSuspended(true);
    if (all) txtAccount[0]->clear();
    m_checks->setSuspended(false);
    txtAccount[0]->setEnabled(!all);
    cmdFind->setEnabled(!all);
    if (!all && isVisible()) txtAccount[0]->setFocus();
}

void frmPaymentSummary::SetDefaultPeriod(const QString& code) {
    QDate begin = dtpBeginningDate->date();
    QDate end = dtpEndingDate->date();
    DefaultPeriod(code, vb::Date(), ServerToday(), begin, end);
    dtpBeginningDate->setDate(begin);
    dtpEndingDate->setDate(end);
    m_periodCode = code;
}

bool frmPaymentSummary::ValidatePeriod(const QString& code) {
    bool known = true;
    const QString refusal = PeriodRefusal(code, dtpBeginningDate->date(), dtpEndingDate->date(), vb::Date(), known);
    if (!known) return false;
    if (refusal.isEmpty()) return true;
    ui().MsgBox(refusal, vbCritical, QStringLiteral("Warning!!!"));
    return false;
}

void frmPaymentSummary::ok() {
    const QString key = m_reportType.toUpper();
    if (key == kPaymentSummary) runPaymentSummary();
    else if (findOverall(key)) runOverall();
}

void frmPaymentSummary::runPaymentSummary() {
    RunGuarded([this] {
        const QString code = txtAccount[0]->text().trimmed();
        QString name, address;
        ReadAccountNameAndAddress(code, name, address);
        const QString user = gCurrentUser ? gCurrentUser->employeename() : QString();
        OpenReportFile(gReportFolder + "/PaymentReport.rpt",
                       {code, gAddress1, ReportDateText(dtpBeginningDate->date()), ReportDateText(dtpEndingDate->date()), name.toUpper(),
                        address.toUpper(), optOption[0]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"),
                        chkPersonal->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"), user});
        ui().setHourglass(false);
        ShowReport(false, QString(), false, true);
    });
}

void frmPaymentSummary::runOverall() {
    const OverallReport* report = findOverall(m_reportType.toUpper());
    if (!ValidatePeriod(m_periodCode)) return;
    RunGuarded([this, report] {
        const QString format = QStringLiteral("MM/dd/yyyy");
        OpenReportFile(gReportFolder + "/" + report->file,
                       {dtpBeginningDate->date().toString(format), dtpEndingDate->date().toString(format),
                        chkPF->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), gCompany, gAddress1, m_periodCode});
        ui().setHourglass(false);
        close();
        ShowReport(report->groupTree, report->caption, false, true);
    });
}

void OpenPaymentSummary(const QString& reportType, bool modal) {
    frmPaymentSummary& window = frmPaymentSummary::instance();
    if (!ui().PrepareShared(&window, modal)) return;
    window.SetReportType(reportType);
    if (modal) ui().showModal(&window);
    else ui().showChild(&window);
}

}  // namespace ar
