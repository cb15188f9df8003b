#include "frmCommission.h"

#include "accounts/AccountWindowKit.h"
#include "clsAccountStatus.h"
#include "dataaccess/clsDeleteProcedures.h"
#include "dataaccess/clsInsertProcedures.h"
#include "dataaccess/clsSearchProcedures.h"
#include "dataaccess/clsUpdateProcedures.h"
#include "lookups/RecordsetModel.h"
#include "platform/db/FailedSave.h"
#include "platform/components/Settings.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"
#include "platform/vb/FixedValue.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/GridColumns.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/ReportOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);
const QColor kNavy(0, 0, 128);
// Rows of balances worked through before the window answers again.
constexpr qint64 kBalanceSliceMs = 50;

// A revenue centre of the lists: the code sent, the search type (list index + 1) and the
// department text.
struct RevenueCenter {
    QString item;
    QString code;
    QString department;
};

const QList<RevenueCenter>& revenueCenters() {
    static const QList<RevenueCenter> centers = {
        {QStringLiteral("X-Ray (XR)"), QStringLiteral("XR"), QStringLiteral("X-RAY")},
        {QStringLiteral("Ultrasound (US)"), QStringLiteral("US"), QStringLiteral("ULTRASOUND")},
    };
    return centers;
}

const RevenueCenter& centerAt(const QComboBox* combo) { return revenueCenters().at(qMax(0, combo->currentIndex())); }

QString dateText(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

// The workstation's time as "hh:mm am/pm".
QString runTimeText(const QTime& time) {
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour, 2, 10, QChar('0'))
        .arg(time.minute(), 2, 10, QChar('0'))
        .arg(time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

QString accessPassword() {
    return GetSetting(QStringLiteral("TarvenAR"), QString::fromLatin1(kCommissionPasswordSection),
                      QString::fromLatin1(kCommissionPasswordKey), QStringLiteral("QUIXEL.BRV"));
}

QLabel* namedLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

void setColors(QWidget* w, const QColor* text, const QColor* background) {
    QPalette p = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
    if (text) p.setColor(QPalette::WindowText, *text);
    if (background) p.setColor(QPalette::Window, *background);
    w->setAutoFillBackground(background != nullptr);
    w->setPalette(p);
}

QComboBox* revenueList(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const RevenueCenter& c : revenueCenters()) combo->addItem(c.item);
    return combo;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel* displayLabel(QWidget* parent, const QString& name) {
    QLabel* l = namedLabel(parent, name, QString());
    l->setFrameShape(QFrame::Box);
    l->setMinimumWidth(160);
    const QColor white(Qt::white);
    setColors(l, nullptr, &white);
    return l;
}

}  // namespace

QString CommissionNumberText(qint64 number) { return QStringLiteral("%1").arg(number, 10, 10, QChar('0')); }

frmCommission& frmCommission::instance() { return OneWindow<frmCommission>([] { return new frmCommission; }); }

frmCommission* frmCommission::existing() { return WindowSlot<frmCommission>().data(); }

frmCommission::frmCommission() {
    setObjectName(QStringLiteral("frmCommission"));
    setWindowTitle(QStringLiteral(" Doctors' Commission"));
    auto* outer = new QVBoxLayout(this);

    auto* tabs = new QHBoxLayout;
    lbl1000 = namedLabel(this, QStringLiteral("lbl1000"), QStringLiteral("   New"));
    lbl1001 = namedLabel(this, QStringLiteral("lbl1001"), QStringLiteral("   Reprint"));
    lbl1002 = namedLabel(this, QStringLiteral("lbl1002"), QStringLiteral("   Unpaid"));
    for (QLabel* tab : {lbl1000, lbl1001, lbl1002}) {
        tab->setMinimumWidth(110);
        tab->setCursor(Qt::PointingHandCursor);
        tab->installEventFilter(this);
        tabs->addWidget(tab);
    }
    tabs->addStretch();
    outer->addLayout(tabs);

    // New: the run.
    pic1 = new QWidget(this);
    pic1->setObjectName(QStringLiteral("pic1"));
    auto* newGrid = new QGridLayout(pic1);
    lblPassword = namedLabel(pic1, QStringLiteral("lblPassword"), QStringLiteral("Password"));
    txtPassword = NewLineEdit(pic1, QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    newGrid->addWidget(lblPassword, 0, 0);
    newGrid->addWidget(txtPassword, 0, 1);
    Combo1 = revenueList(pic1, QStringLiteral("Combo1"));
    newGrid->addWidget(namedLabel(pic1, QStringLiteral("lblRevenue1"), QStringLiteral("Revn. Ctr.")), 1, 0);
    newGrid->addWidget(Combo1, 1, 1);
    DTPicker1 = NewDatePicker(pic1, QStringLiteral("DTPicker1"));
    DTPicker2 = NewDatePicker(pic1, QStringLiteral("DTPicker2"));
    newGrid->addWidget(namedLabel(pic1, QStringLiteral("lblFrom1"), QStringLiteral("From")), 2, 0);
    newGrid->addWidget(DTPicker1, 2, 1);
    newGrid->addWidget(namedLabel(pic1, QStringLiteral("lblTo1"), QStringLiteral("to")), 2, 2);
    newGrid->addWidget(DTPicker2, 2, 3);

    auto* steps = new QGridLayout;
    steps->addWidget(namedLabel(pic1, QStringLiteral("lblSteps"), QStringLiteral("Steps:")), 0, 0, 1, 2);
    const QStringList captions = {QStringLiteral("1. Specify commission revenue center and date range."),
                                  QStringLiteral("2. Selecting transactions with commission."),
                                  QStringLiteral("3. Loading patients' balances."),
                                  QStringLiteral("4. Tagging transactions with commission."),
                                  QStringLiteral("5. Updating Commission Database."),
                                  QStringLiteral("6. View Commission Report.")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* box = new QCheckBox(pic1);
        box->setObjectName(QStringLiteral("chk%1").arg(i + 1));
        // The boxes only show the run's progress.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        chk << box;
        lbl << namedLabel(pic1, QStringLiteral("lbl%1").arg(i + 1), captions[i]);
        steps->addWidget(box, i + 1, 0);
        steps->addWidget(lbl.last(), i + 1, 1);
    }
    // A wider window widens the captions and the list, not the gaps between the boxes.
    steps->setColumnStretch(1, 1);
    newGrid->addLayout(steps, 3, 0, 1, 5);
    newGrid->setColumnStretch(4, 1);

    ani1 = new QProgressBar(pic1);
    ani1->setObjectName(QStringLiteral("ani1"));
    ani1->setRange(0, 0);
    ani1->setTextVisible(false);
    pb1 = new QProgressBar(pic1);
    pb1->setObjectName(QStringLiteral("pb1"));
    newGrid->addWidget(ani1, 4, 0, 1, 5);
    newGrid->addWidget(pb1, 5, 0, 1, 5);

    m_list = new RecordsetModel(this);
    grid1 = new QTableView(pic1);
    grid1->setObjectName(QStringLiteral("grid1"));
    grid1->setModel(m_list);
    grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1->verticalHeader()->setVisible(false);
    grid1->setMinimumHeight(160);
    grid1->setWordWrap(false);
    m_list->SetColumnFormat(QStringLiteral("Amount"), QStringLiteral("#,##0.00"));
    m_list->SetColumnFormat(QStringLiteral("TransDate"), QStringLiteral("mm/dd/yyyy"));
    newGrid->addWidget(grid1, 6, 0, 1, 5);

    auto* newButtons = new QHBoxLayout;
    cmdNext = button(pic1, QStringLiteral("cmdNext"), QStringLiteral("&Process"));
    cmdExams = button(pic1, QStringLiteral("cmdExams"), QStringLiteral("Exams W/O Commission"));
    cmdExit = button(pic1, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    newButtons->addWidget(cmdExams);
    newButtons->addStretch();
    newButtons->addWidget(cmdNext);
    newButtons->addWidget(cmdExit);
    newGrid->addLayout(newButtons, 7, 0, 1, 5);
    outer->addWidget(pic1);

    // Reprint.
    pic2 = new QWidget(this);
    pic2->setObjectName(QStringLiteral("pic2"));
    auto* reprint = new QGridLayout(pic2);
    QLabel* controlLabel = namedLabel(pic2, QStringLiteral("lblControlNum"), QStringLiteral("Control No."));
    setColors(controlLabel, nullptr, &kSilver);
    txtControlNum = NewLineEdit(pic2, QStringLiteral("txtControlNum"), 10);
    reprint->addWidget(controlLabel, 0, 0);
    reprint->addWidget(txtControlNum, 0, 1);
    lblIssueDate = displayLabel(pic2, QStringLiteral("lblIssueDate"));
    lblIssueTime = displayLabel(pic2, QStringLiteral("lblIssueTime"));
    lblDepartment = displayLabel(pic2, QStringLiteral("lblDepartment"));
    lblDateRange = displayLabel(pic2, QStringLiteral("lblDateRange"));
    const QList<QPair<QString, QLabel*>> shown = {{QStringLiteral("Issue Date"), lblIssueDate},
                                                  {QStringLiteral("Issue Time"), lblIssueTime},
                                                  {QStringLiteral("Department"), lblDepartment},
                                                  {QStringLiteral("Date Range"), lblDateRange}};
    for (int i = 0; i < shown.size(); ++i) {
        reprint->addWidget(new QLabel(shown[i].first, pic2), i + 1, 0);
        reprint->addWidget(shown[i].second, i + 1, 1);
    }
    auto* reprintButtons = new QHBoxLayout;
    cmdPrint = button(pic2, QStringLiteral("cmdPrint"), QStringLiteral("&Find"));
    cmdCancel = button(pic2, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    reprintButtons->addStretch();
    reprintButtons->addWidget(cmdPrint);
    reprintButtons->addWidget(cmdCancel);
    reprint->addLayout(reprintButtons, 5, 0, 1, 2);
    reprint->setRowStretch(6, 1);
    outer->addWidget(pic2);

    // Unpaid.
    pic3 = new QWidget(this);
    pic3->setObjectName(QStringLiteral("pic3"));
    auto* unpaid = new QGridLayout(pic3);
    Combo2 = revenueList(pic3, QStringLiteral("Combo2"));
    unpaid->addWidget(namedLabel(pic3, QStringLiteral("lblRevenue2"), QStringLiteral("Revn. Ctr.")), 0, 0);
    unpaid->addWidget(Combo2, 0, 1);
    DTPicker3 = NewDatePicker(pic3, QStringLiteral("DTPicker3"));
    DTPicker4 = NewDatePicker(pic3, QStringLiteral("DTPicker4"));
    unpaid->addWidget(namedLabel(pic3, QStringLiteral("lblFrom3"), QStringLiteral("From")), 1, 0);
    unpaid->addWidget(DTPicker3, 1, 1);
    unpaid->addWidget(namedLabel(pic3, QStringLiteral("lblTo3"), QStringLiteral("to")), 1, 2);
    unpaid->addWidget(DTPicker4, 1, 3);
    auto* unpaidButtons = new QHBoxLayout;
    cmdLook = button(pic3, QStringLiteral("cmdLook"), QStringLiteral("&Find"));
    cmdExit2 = button(pic3, QStringLiteral("cmdExit2"), QStringLiteral("&Exit"));
    unpaidButtons->addStretch();
    unpaidButtons->addWidget(cmdLook);
    unpaidButtons->addWidget(cmdExit2);
    unpaid->addLayout(unpaidButtons, 2, 0, 1, 4);
    unpaid->setRowStretch(3, 1);
    outer->addWidget(pic3);

    tmr1 = new QTimer(this);
    tmr1->setObjectName(QStringLiteral("tmr1"));
    tmr1->setInterval(100);
    tmr1->setSingleShot(false);

    KeyRules passwordKeys;
    passwordKeys.upperCase = true;
    passwordKeys.apostropheToBacktick = true;
    InstallKeyFilter(txtPassword, passwordKeys);
    KeyRules digits;
    digits.allowedChars = DigitChars();
    InstallKeyFilter(txtControlNum, digits);
    txtPassword->installEventFilter(this);
    txtControlNum->installEventFilter(this);

    connect(txtPassword, &QLineEdit::textChanged, this, [this] { txtPassword_Change(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdExams, &QPushButton::clicked, this, [this] { cmdExams_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdExit2, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdLook, &QPushButton::clicked, this, [this] { cmdLook_Click(); });
    connect(tmr1, &QTimer::timeout, this, [this] { tmr1_Timer(); });

    // "&Exit" closes it, ending a run wherever it stands; Esc leaves nothing.
    SetEscLeaves(this, EscLeaves::Not);
}

frmCommission::~frmCommission() = default;

bool frmCommission::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lbl1000) SelectTab(0);
        else if (watched == lbl1001) SelectTab(1);
        else if (watched == lbl1002) SelectTab(2);
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtPassword) SelectAllText(txtPassword);
        if (watched == txtControlNum) SelectAllText(txtControlNum);
    }
    // Enter on a password that does not match says so; Process alone would stay disabled
    // without a word.
    if (watched == txtPassword && event->type() == QEvent::KeyPress && txtPassword->isVisible() && !IsBlank(txtPassword->text())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui().MsgBox(QStringLiteral("Incorrect password. Process stays disabled."), vbExclamation);
            txtPassword->setFocus();
            SelectAllText(txtPassword);
            return true;
        }
    }
    if (watched == txtControlNum && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdPrint_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCommission::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    Load();
    // Nothing can run before the password: a new opening starts in its box.
    if (txtPassword->isVisible()) txtPassword->setFocus();
    else if (Combo1->isEnabled()) Combo1->setFocus();
}

void frmCommission::Load() {
    if (m_loaded) return;
    m_loaded = true;
    tmr1->stop();
    tmr1->setInterval(100);
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    const QDate lastMonth = vb::Date().addMonths(-1);
    for (QDateEdit* from : {DTPicker1, DTPicker3}) from->setDate(MonthFirstDay(lastMonth));
    for (QDateEdit* to : {DTPicker2, DTPicker4}) to->setDate(MonthLastDay(lastMonth));
    txtPassword->clear();
    txtPassword->setVisible(true);
    lblPassword->setVisible(true);
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(DTPicker1), static_cast<QWidget*>(DTPicker2)})
        w->setEnabled(true);
    cmdNext->setEnabled(false);
    for (int step = 1; step <= 6; ++step) MarkStep(step, false);
    pb1->setVisible(false);
    ani1->setVisible(false);
    m_nextBalanceRow = 0;
    // A new opening shows no earlier run's list.
    m_list->Clear();
    SelectTab(0);
}

void frmCommission::done(int result) {
    // Closing the window ends a run where it stands; a number drawn but not yet recorded
    // with its run and counter is given back with its tags.
    tmr1->stop();
    RollBackRun();
    m_nextBalanceRow = 0;
    m_balances.clear();
    m_fullyPaid.clear();
    m_accountStatus.reset();
    m_loaded = false;
    txtPassword->clear();
    QDialog::done(result);
}

void frmCommission::Message(const QString& text) { ui().MsgBox(text, vbOKOnly, kNotification); }

void frmCommission::SelectTab(int tab) {
    const QList<QLabel*> labels = {lbl1000, lbl1001, lbl1002};
    const QList<QWidget*> panels = {pic1, pic2, pic3};
    for (int i = 0; i < labels.size(); ++i) {
        if (i == tab) continue;
        setColors(labels[i], &kSilver, &kGrey);
        panels[i]->setVisible(false);
    }
    setColors(labels[tab], nullptr, &kSilver);
    labels[tab]->setPalette([&] {
        QPalette p = labels[tab]->palette();
        p.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        return p;
    }());
    panels[tab]->setVisible(true);
    if (tab == 0) {
        if (Combo1->isEnabled()) Combo1->setFocus();
    } else if (tab == 1) {
        txtControlNum->setEnabled(true);
        txtControlNum->clear();
        cmdPrint->setText(QStringLiteral("&Find"));
        for (QLabel* l : {lblIssueDate, lblIssueTime, lblDepartment, lblDateRange}) l->clear();
        txtControlNum->setFocus();
    } else if (Combo2->isEnabled()) {
        Combo2->setFocus();
    }
}

void frmCommission::MarkStep(int step, bool done) {
    QCheckBox* box = chk[step - 1];
    QLabel* caption = lbl[step - 1];
    box->setChecked(done);
    QFont font = caption->font();
    font.setUnderline(done);
    caption->setFont(font);
    QPalette p = caption->palette();
    p.setColor(QPalette::WindowText, done ? kNavy : QColor(Qt::black));
    caption->setPalette(p);
}

int frmCommission::StepsDone() const {
    int done = 0;
    while (done < chk.size() && chk[done]->isChecked()) ++done;
    return done;
}

int frmCommission::ListedRows() const { return m_list->rowCount(); }

QString frmCommission::ListedAdmission(int row) const { return m_list->Text(row - 1, 0); }

void frmCommission::txtPassword_Change() {
    if (txtPassword->isHidden()) return;
    const QString password = accessPassword();
    if (!password.isEmpty() && TrimUpper(txtPassword->text()) == TrimUpper(password)) {
        cmdNext->setEnabled(true);
        txtPassword->setVisible(false);
        lblPassword->setVisible(false);
        // The accepted password is not kept in the box.
        txtPassword->blockSignals(true);
        txtPassword->clear();
        txtPassword->blockSignals(false);
    } else {
        cmdNext->setEnabled(false);
    }
}

void frmCommission::cmdNext_Click() {
    if (PeriodText(DTPicker2->date()) < PeriodText(DTPicker1->date())) {
        Message(QStringLiteral("Ending date should be later than or equal to starting date."));
        return;
    }
    MarkStep(1, true);
    for (QWidget* w : {static_cast<QWidget*>(DTPicker1), static_cast<QWidget*>(DTPicker2), static_cast<QWidget*>(Combo1),
                       static_cast<QWidget*>(cmdNext)})
        w->setEnabled(false);
    m_nextBalanceRow = 0;
    tmr1->setInterval(100);
    tmr1->start();
}

// Back to idle: the steps from `pendingFrom` on lose their look (all of them for 1) and
// the run's inputs are offered again.
void frmCommission::BackToIdle(int pendingFrom) {
    tmr1->stop();
    tmr1->setInterval(100);
    for (int step = pendingFrom; step <= 6; ++step) MarkStep(step, false);
    for (QWidget* w : {static_cast<QWidget*>(DTPicker1), static_cast<QWidget*>(DTPicker2), static_cast<QWidget*>(Combo1),
                       static_cast<QWidget*>(cmdNext)})
        w->setEnabled(true);
    pb1->setVisible(false);
    ani1->setVisible(false);
    m_nextBalanceRow = 0;
    Combo1->setFocus();
}

void frmCommission::RollBackRun() {
    if (!m_runTransaction) return;
    m_runTransaction = false;
    RollbackFailedSave(*SQLConnection());
}

// A step that fails ends the run: what it began is given back, the failure is shown and
// the window is ready for a new run.
void frmCommission::RunStep(const std::function<void()>& step) {
    // The run's unit is given back before the failure is told: a message waiting on the
    // clerk must not keep every other copy's save waiting on the data the run holds.
    const bool done = RunGuarded([&] {
        try {
            step();
        } catch (...) {
            RollBackRun();
            throw;
        }
    });
    if (done) return;
    RollBackRun();
    BackToIdle(1);
}

void frmCommission::tmr1_Timer() {
    tmr1->stop();
    switch (StepsDone()) {
    case 5: RunStep([this] {
            PrintCommissionReport(CommissionNumberText(m_commissionControlNum));
            MarkStep(6, true);
            for (int step = 1; step <= 6; ++step) MarkStep(step, false);
            for (QWidget* w : {static_cast<QWidget*>(cmdNext), static_cast<QWidget*>(Combo1), static_cast<QWidget*>(DTPicker1),
                               static_cast<QWidget*>(DTPicker2)})
                w->setEnabled(true);
            Combo1->setFocus();
        });
        break;
    case 4: RunStep([this] {
            SaveCommissionRun();
            tmr1->start();
        });
        break;
    case 3: RunStep([this] { TagCommissionTransactions(); });
        break;
    case 2: RunStep([this] { LoadPatientBalances(); });
        break;
    case 1: RunStep([this] { SelectCommissionTransactions(); });
        break;
    default: break;
    }
}

void frmCommission::StartAnimation() { ani1->setVisible(true); }

void frmCommission::StopAnimation() { ani1->setVisible(false); }

void frmCommission::SelectCommissionTransactions() {
    StartAnimation();
    const SharedRecordsetPtr rs = gSearchProcedures->Commission_Covered_By_Date_Range(
        dateText(DTPicker1->date()), dateText(DTPicker2->date()), static_cast<short>(Combo1->currentIndex() + 1));
    if (!rs->IsOpen() || rs->RecordCount() == 0) {
        if (rs->IsOpen()) rs->Close();
        StopAnimation();
        Message(QStringLiteral("No more transaction to be given commission within the specified date range."));
        BackToIdle(1);
        return;
    }
    m_list->SetRecordset(*rs);
    FitColumnsToContent(grid1);
    MarkStep(2, true);
    rs->Close();
    StopAnimation();
    tmr1->start();
}

void frmCommission::LoadPatientBalances() {
    const int n = ListedRows();
    if (m_nextBalanceRow == 0) {
        pb1->setRange(0, n);
        pb1->setValue(0);
        pb1->setVisible(n > 1);
        m_nextBalanceRow = 1;
        m_fullyPaid.clear();
        m_balances.clear();
        if (!m_accountStatus) m_accountStatus = std::make_unique<clsAccountStatus>();
    }
    QElapsedTimer slice;
    slice.start();
    while (m_nextBalanceRow <= n) {
        const int row = m_nextBalanceRow;
        const QString admission = ListedAdmission(row);
        // An admission's balance cannot change within the step: computed once per run.
        auto known = m_balances.constFind(admission);
        // Commission is paid on collected money only. The examination paid for is itself one
        // of the account's lines, so an account without lines was not found, not paid: it
        // earns nothing.
        std::optional<double> balance;
        if (known != m_balances.constEnd()) {
            balance = *known;
        } else {
            if (m_accountStatus->ComputeDebitCreditAndBalance(admission))
                balance = vb::ValOfFixed(m_accountStatus->BalanceWithMedicalFees(), 2);
            m_balances.insert(admission, balance);
        }
        if (balance && !(*balance > 0)) m_fullyPaid << admission;
        ++m_nextBalanceRow;
        if (m_nextBalanceRow <= n && slice.elapsed() >= kBalanceSliceMs) {
            // The window repaints and answers before the next rows; the bar moves once a
            // slice, since each change of its figure repaints it there and then.
            pb1->setValue(row);
            tmr1->start(0);
            return;
        }
    }
    pb1->setValue(n);
    pb1->setVisible(false);
    m_nextBalanceRow = 0;
    m_balances.clear();
    tmr1->setInterval(100);
    SaveFullyPaid();
    const bool anyFullyPaid = !m_fullyPaid.isEmpty();
    m_fullyPaid.clear();
    if (anyFullyPaid) {
        MarkStep(3, true);
        tmr1->start();
        return;
    }
    Message(QStringLiteral("No transaction with commission is fully paid."));
    BackToIdle(1);
}

// The work table is emptied and filled in one save once every balance is known: a save per
// row cost the disk a wait for each of thousands of rows, and while the balances are read
// the step holds nothing another copy of the program waits for.
// The table is shared by every copy of the program, and the tagging reads it: the save that
// fills it opens the run's unit, kept open until the counter is written, so another copy's run
// cannot empty or refill it before this run has tagged its examinations. A run that finds
// nothing fully paid only empties it.
void frmCommission::SaveFullyPaid() {
    SQLConnection()->BeginTrans();
    m_runTransaction = true;
    gDeleteProcedures->TbVelkReceivableVimbel();
    for (const QString& admission : std::as_const(m_fullyPaid)) gInsertProcedures->TbVelkReceivableVimbel(admission);
    if (!m_fullyPaid.isEmpty()) return;
    SQLConnection()->CommitTrans();
    m_runTransaction = false;
}

bool frmCommission::GetNextCommissionNumber() {
    const SharedRecordsetPtr rs = gSearchProcedures->Commission_Last_Number();
    QString last;
    const bool found = rs->IsOpen() && rs->RecordCount() > 0;
    if (found) last = rs->Text(QStringLiteral("LastCommissionNum")).trimmed();
    if (rs->IsOpen()) rs->Close();
    bool numeric = !last.isEmpty();
    for (const QChar c : last) numeric = numeric && c.isDigit() && c.unicode() < 128;
    const qint64 value = numeric ? last.toLongLong(&numeric) : 0;
    // A counter without a number would give this run a number already used (or none).
    if (!found || !numeric) {
        // Given back before the message: the clerk may leave it on screen for long.
        RollBackRun();
        Message(QStringLiteral("The table tbVelkLastCommissionNum has no data."));
        return false;
    }
    m_commissionControlNum = value + 1;
    return true;
}

void frmCommission::TagCommissionTransactions() {
    StartAnimation();
    // From the work table's save through the draw of the number to the write of the counter,
    // the run is one unit: no examination keeps a number that no run row and no counter
    // holds, and the fully paid admissions tagged are this run's own.
    if (!m_runTransaction) {
        SQLConnection()->BeginTrans();
        m_runTransaction = true;
    }
    if (!GetNextCommissionNumber()) {
        StopAnimation();
        RollBackRun();
        BackToIdle(1);
        return;
    }
    gUpdateProcedures->Transactions_To_Be_Given_Commission(dateText(DTPicker1->date()), dateText(DTPicker2->date()),
                                                           CommissionNumberText(m_commissionControlNum),
                                                           static_cast<short>(Combo1->currentIndex() + 1));
    StopAnimation();
    MarkStep(4, true);
    tmr1->start();
}

void frmCommission::SaveCommissionRun() {
    const QDateTime now = vb::Now();
    const QString number = CommissionNumberText(m_commissionControlNum);
    gInsertProcedures->Commission(number, dateText(DTPicker1->date()), dateText(DTPicker2->date()), dateText(now.date()),
                                  runTimeText(now.time()), centerAt(Combo1).code);
    gUpdateProcedures->Commission_Last_Number(number);
    if (m_runTransaction) {
        SQLConnection()->CommitTrans();
        m_runTransaction = false;
    }
    MarkStep(5, true);
}

void frmCommission::LoadCommissionInfo(const QString& number) {
    m_dateRangeText.clear();
    m_runDateText.clear();
    m_runTimeText.clear();
    m_departmentText.clear();
    m_foundNumber.clear();
    const SharedRecordsetPtr rs = gSearchProcedures->Commission(number);
    if (!rs->IsOpen() || rs->RecordCount() == 0) {
        if (rs->IsOpen()) rs->Close();
        Message(QStringLiteral("Control No. does not exist."));
        return;
    }
    try {
        m_dateRangeText = vb::Format(rs->Fields(QStringLiteral("StartDate")), QStringLiteral("mm/dd/yyyy")) + " - " +
                          vb::Format(rs->Fields(QStringLiteral("EndingDate")), QStringLiteral("mm/dd/yyyy"));
        m_runDateText = vb::Format(rs->Fields(QStringLiteral("Rundate")), QStringLiteral("mm/dd/yyyy"));
        m_runTimeText = rs->Text(QStringLiteral("runtime"));
        // A number typed without its leading zeros finds the run: its report carries the
        // number as the run holds it.
        m_foundNumber = rs->Text(QStringLiteral("CommissionNum")).trimmed();
        const QString code = TrimUpper(rs->Text(QStringLiteral("RevenueID")));
        for (const RevenueCenter& c : revenueCenters())
            if (c.code == code) m_departmentText = c.department;
    } catch (...) {
        rs->Close();
        throw;
    }
    rs->Close();
}

void frmCommission::PrintCommissionReport(const QString& number) {
    LoadCommissionInfo(number);
    // A run that does not exist has no report to show.
    if (m_dateRangeText.isEmpty()) return;
    OpenReportFile(gReportFolder + "/commission.rpt", {m_runDateText, m_runTimeText, m_dateRangeText, m_departmentText + " COMMISSION REPORT",
                                                        m_foundNumber.isEmpty() ? number : m_foundNumber});
    ShowReport(false, QStringLiteral("Commission Report"), false, true);
}

void frmCommission::cmdPrint_Click() {
    if (!cmdPrint->isEnabled()) return;
    RunGuarded([this] {
        if (TrimUpper(cmdPrint->text()) == QLatin1String("&FIND")) {
            LoadCommissionInfo(txtControlNum->text().trimmed());
            lblIssueDate->setText(m_runDateText);
            lblIssueTime->setText(m_runTimeText);
            lblDateRange->setText(m_dateRangeText);
            lblDepartment->setText(m_departmentText);
            if (IsBlank(lblDateRange->text())) {
                txtControlNum->setFocus();
                return;
            }
            if (!m_foundNumber.isEmpty()) txtControlNum->setText(m_foundNumber);
            cmdPrint->setText(QStringLiteral("&Reprint"));
            txtControlNum->setEnabled(false);
            return;
        }
        PrintCommissionReport(txtControlNum->text());
    });
}

void frmCommission::cmdCancel_Click() {
    if (TrimUpper(cmdPrint->text()) == QLatin1String("&REPRINT")) {
        txtControlNum->setEnabled(true);
        txtControlNum->clear();
        cmdPrint->setText(QStringLiteral("&Find"));
        for (QLabel* l : {lblIssueDate, lblIssueTime, lblDepartment, lblDateRange}) l->clear();
        txtControlNum->setFocus();
        return;
    }
    SelectTab(0);
}

void frmCommission::cmdLook_Click() {
    RunGuarded([this] {
        const RevenueCenter& center = centerAt(Combo2);
        m_departmentText = center.department;
        const QString start = dateText(DTPicker3->date());
        const QString end = dateText(DTPicker4->date());
        OpenReportFile(gReportFolder + "/commissionunpaid.rpt",
                       {start + " - " + end, m_departmentText + " COMMISSION (UNPAID) REPORT", center.code, start, end});
        ShowReport(false, QStringLiteral("Commission (Unpaid) Report"), false, true);
    });
}

void frmCommission::cmdExams_Click() {
    RunGuarded([] {
        OpenReportFile(gReportFolder + "/examswithoutcommission.rpt", {});
        ShowReport(false, QStringLiteral("Exams Without Commission"), false, true);
    });
}

void OpenCommission() {
    frmCommission& window = frmCommission::instance();
    ui().showModal(&window);
}

}  // namespace ar
