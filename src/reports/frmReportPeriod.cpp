#include "frmReportPeriod.h"

#include "PeriodReportCatalogue.h"
#include "ReportWindowKit.h"
#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/db/FailedSave.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/NumberBox.h"
#include "shell/ReportOutput.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QComboBox>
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

// The width of the left-hand part; the right-hand panel starts beyond it.
constexpr int kLeftPartTwips = 4050;
constexpr int kRightPanelTwips = 4140;

// Clears a group of option buttons so that none is selected.
void selectNone(std::initializer_list<QRadioButton*> buttons) {
    for (QRadioButton* b : buttons) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// The report types whose cut-off variant the window offers, ticked, exactly as written.
bool hasCutOffVariant(const QString& reportType) {
    static const QStringList types = {QStringLiteral("Receivable Discharges"), QStringLiteral("Overall Statement of Accounts"),
                                      QStringLiteral("Receivable Discharges Summary"), QStringLiteral("Personal Accounts ( 5,000.00 Up)"),
                                      QStringLiteral("Medicare Balances Report")};
    return types.contains(reportType);
}

QString employeeCode() { return gCurrentUser ? gCurrentUser->employeecode() : QString(); }
QString employeeName() { return gCurrentUser ? gCurrentUser->employeename() : QString(); }

}  // namespace

frmReportPeriod& frmReportPeriod::instance() {
    return OneWindow<frmReportPeriod>([] { return new frmReportPeriod; });
}

frmReportPeriod* frmReportPeriod::existing() { return WindowSlot<frmReportPeriod>().data(); }

frmReportPeriod::frmReportPeriod() {
    setObjectName(QStringLiteral("frmReportPeriod"));
    auto* outer = new QHBoxLayout(this);
    // The window is as large as what it shows: commands show and hide parts of it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Left-hand part.
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("fraLeftPart"));
    // As designed, or as wide as a longer report's title needs: the title keeps to one line.
    left->setMinimumWidth(TwipsToPixels(kLeftPartTwips) - 10);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        auto* title = new QLabel(left);
        title->setObjectName(QStringLiteral("Label2_%1").arg(i));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setWordWrap(false);
        Label2 << title;
    }
    // The two title labels lie one over the other.
    auto* titles = new QGridLayout;
    titles->addWidget(Label2[0], 0, 0);
    titles->addWidget(Label2[1], 0, 0);
    leftLayout->addLayout(titles);

    auto* dates = new QGridLayout;
    const QStringList dateCaptions = {QStringLiteral(" Start Date"), QStringLiteral(" End Date")};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(dateCaptions[i], left);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1 << label;
        dtpPeriod << NewDatePicker(left, QStringLiteral("dtpPeriod_%1").arg(i));
        dates->addWidget(label, i, 0);
        dates->addWidget(dtpPeriod[i], i, 1);
    }
    leftLayout->addLayout(dates);

    chkCutOff = new QCheckBox(QStringLiteral("W/ Cut-off Date"), left);
    chkCutOff->setObjectName(QStringLiteral("chkCutOff"));
    leftLayout->addWidget(chkCutOff);

    fraRentals = NewFrame(left, QStringLiteral("fraRentals"), QStringLiteral("Report Type"));
    optSummary = NewOptionButton(fraRentals, QStringLiteral("optSummary"), QStringLiteral("Summary"));
    optDetailed = NewOptionButton(fraRentals, QStringLiteral("optDetailed"), QStringLiteral("Detailed"));
    auto* rentals = new QHBoxLayout(fraRentals);
    rentals->addWidget(optSummary);
    rentals->addWidget(optDetailed);
    leftLayout->addWidget(fraRentals);

    auto* amount = new QHBoxLayout;
    lblAmount = new QLabel(QStringLiteral(" Amount"), left);
    lblAmount->setObjectName(QStringLiteral("lblAmount"));
    txtAmount = NewLineEdit(left, QStringLiteral("txtAmount"));
    NumberRule threshold;
    threshold.required = true;
    MakeNumberBox(txtAmount, QStringLiteral("Amount"), threshold);
    amount->addWidget(lblAmount);
    amount->addWidget(txtAmount);
    leftLayout->addLayout(amount);

    fraFooter = NewFrame(left, QStringLiteral("fraFooter"), QStringLiteral("Footer"));
    dtpFooter = NewDatePicker(fraFooter, QStringLiteral("dtpFooter"));
    (new QHBoxLayout(fraFooter))->addWidget(dtpFooter);
    leftLayout->addWidget(fraFooter);

    chkBC = new QCheckBox(QStringLiteral("by Business Class"), left);
    chkBC->setObjectName(QStringLiteral("chkBC"));
    leftLayout->addWidget(chkBC);
    leftLayout->addStretch();

    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&OK"), left);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), left);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {cmdOK, cmdCancel}) b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    leftLayout->addLayout(buttons);
    outer->addWidget(left);

    // Right-hand panel.
    fraRightPanel = new QWidget(this);
    fraRightPanel->setObjectName(QStringLiteral("fraRightPanel"));
    auto* right = new QVBoxLayout(fraRightPanel);
    right->setContentsMargins(0, 0, 0, 0);
    chkWithProf = new QCheckBox(QStringLiteral("With Prof. Fee"), fraRightPanel);
    chkWithProf->setObjectName(QStringLiteral("chkWithProf"));
    right->addWidget(chkWithProf);

    Frame1 = NewFrame(fraRightPanel, QStringLiteral("Frame1"), QString());
    optAll = NewOptionButton(Frame1, QStringLiteral("optAll"), QStringLiteral("ALL"));
    optCompany = NewOptionButton(Frame1, QStringLiteral("optCompany"), QStringLiteral("COMPANY"));
    optPersonal = NewOptionButton(Frame1, QStringLiteral("optPersonal"), QStringLiteral("PERSONAL"));
    optBusinessClass = NewOptionButton(Frame1, QStringLiteral("optBusinessClass"), QStringLiteral("BUSINESS CLASS"));
    auto* types = new QGridLayout(Frame1);
    types->addWidget(optAll, 0, 0);
    types->addWidget(optCompany, 0, 1);
    types->addWidget(optPersonal, 1, 0);
    types->addWidget(optBusinessClass, 1, 1);
    right->addWidget(Frame1);

    for (int i = 0; i < 4; ++i) txtAccount << nullptr;
    fraCompany = NewFrame(fraRightPanel, QStringLiteral("fraCompany"), QStringLiteral("Select Company"));
    txtAccount[0] = NewLineEdit(fraCompany, QStringLiteral("txtAccount_0"));
    txtAccount[1] = NewDisabledLineEdit(fraCompany, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    auto* company = new QHBoxLayout(fraCompany);
    company->addWidget(txtAccount[0], 1);
    company->addWidget(cmdFind);
    company->addWidget(txtAccount[1], 3);
    right->addWidget(fraCompany);

    fraBC = NewFrame(fraRightPanel, QStringLiteral("fraBC"), QStringLiteral("Select Business Class"));
    txtAccount[3] = NewLineEdit(fraBC, QStringLiteral("txtAccount_3"));
    txtAccount[2] = NewDisabledLineEdit(fraBC, QStringLiteral("txtAccount_2"));
    cmdBC = NewFindButton(QStringLiteral("cmdBC"));
    auto* businessClass = new QHBoxLayout(fraBC);
    businessClass->addWidget(txtAccount[3], 1);
    businessClass->addWidget(cmdBC);
    businessClass->addWidget(txtAccount[2], 3);
    right->addWidget(fraBC);

    fraPatientType = NewFrame(fraRightPanel, QStringLiteral("fraPatientType"), QStringLiteral("Patient Type"));
    optPatientType << NewOptionButton(fraPatientType, QStringLiteral("optPatientType_0"), QStringLiteral("In-Patient"))
                   << NewOptionButton(fraPatientType, QStringLiteral("optPatientType_1"), QStringLiteral("Out-Patient"));
    auto* patientTypes = new QHBoxLayout(fraPatientType);
    for (QRadioButton* b : optPatientType) patientTypes->addWidget(b);
    right->addWidget(fraPatientType);

    FraDiscount = NewFrame(fraRightPanel, QStringLiteral("FraDiscount"), QStringLiteral("Discount"));
    optDiscount << NewOptionButton(FraDiscount, QStringLiteral("optDiscount_0"), QStringLiteral("All"))
                << NewOptionButton(FraDiscount, QStringLiteral("optDiscount_1"), QStringLiteral("Per Discount"));
    auto* discounts = new QHBoxLayout(FraDiscount);
    for (QRadioButton* b : optDiscount) discounts->addWidget(b);
    right->addWidget(FraDiscount);

    fraDiscountType = NewFrame(fraRightPanel, QStringLiteral("fraDiscountType"), QStringLiteral("Discount Type"));
    cmbDiscount = new QComboBox(fraDiscountType);
    cmbDiscount->setObjectName(QStringLiteral("cmbDiscount"));
    (new QHBoxLayout(fraDiscountType))->addWidget(cmbDiscount);
    right->addWidget(fraDiscountType);
    right->addStretch();
    outer->addWidget(fraRightPanel);

    // The option windows' keys, but Esc: the window closes by its Cancel (or a run) alone.
    KeyRules keys = OptionWindowKeys();
    keys.esc = EscLeaves::Not;
    InstallKeyFilter(this, keys);

    m_checks = new FocusLeaveChecks(this);
    WireCodeNamePair(*m_checks, {txtAccount[0], txtAccount[1], CodeLookUp::Company, NumericCode::WholeText, kAccountCodeMissing}, cmdFind);
    WireCodeNamePair(*m_checks, {txtAccount[3], txtAccount[2], CodeLookUp::BusinessClass, NumericCode::WholeText, kAccountCodeMissing}, cmdBC);

    for (QRadioButton* b : {optAll, optCompany, optPersonal, optBusinessClass})
        connect(b, &QRadioButton::clicked, this, [this] { accountTypeClicked(); });
    for (QRadioButton* b : optDiscount)
        connect(b, &QRadioButton::clicked, this, [this] { fraDiscountType->setVisible(optDiscount[1]->isChecked()); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

void frmReportPeriod::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) ensureLoaded();
}

void frmReportPeriod::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmReportPeriod::ensureLoaded() {
    if (m_loaded) return;
    m_loaded = true;
    m_checks->setSuspended(true);
    resetDesign();
    m_checks->setSuspended(false);
    Form_Load();
}

// Every control as the window is designed, as a freshly loaded window has them.
void frmReportPeriod::resetDesign() {
    setWindowTitle(QString());
    Label1[0]->setText(QStringLiteral(" Start Date"));
    Label1[1]->setText(QStringLiteral(" End Date"));
    Label1[0]->setVisible(true);
    dtpPeriod[0]->setVisible(true);
    chkCutOff->setChecked(false);
    fraRentals->setVisible(false);
    optDetailed->setChecked(true);
    lblAmount->setVisible(false);
    txtAmount->setVisible(false);
    txtAmount->setText(QStringLiteral("5000.00"));
    fraFooter->setVisible(false);
    chkBC->setVisible(false);
    chkBC->setChecked(false);
    chkWithProf->setVisible(true);
    chkWithProf->setChecked(false);
    Frame1->setVisible(true);
    selectNone({optAll, optCompany, optPersonal, optBusinessClass});
    fraCompany->setVisible(false);
    fraBC->setVisible(false);
    for (QLineEdit* box : txtAccount) box->clear();
    fraPatientType->setVisible(false);
    optPatientType[0]->setChecked(true);
    FraDiscount->setVisible(false);
    optDiscount[0]->setChecked(true);
    fraDiscountType->setVisible(false);
    SetWindowWidth(kLeftPartTwips);
}

void frmReportPeriod::Form_Load() {
    const QDate today = vb::Date();
    dtpPeriod[0]->setDate(today);
    dtpPeriod[1]->setDate(today);
    dtpFooter->setDate(today);
    for (QLabel* title : Label2) title->setText(m_reportType);
    const bool cutOff = hasCutOffVariant(m_reportType);
    chkCutOff->setVisible(cutOff);
    if (cutOff) chkCutOff->setChecked(true);
    if (gClientName == QLatin1String("LUP")) chkWithProf->setVisible(false);

    Recordset types = SQLConnection()->Execute(QStringLiteral("Billing..sp_Billing_DiscType '3', ''"));
    if (!types.Eof()) {
        cmbDiscount->clear();
        for (; !types.Eof(); types.MoveNext()) cmbDiscount->addItem(vb::CStr(types.Fields(QStringLiteral("DiscountType"))));
        cmbDiscount->setCurrentIndex(0);
    }
}

void frmReportPeriod::SetReportType(const QString& reportType) {
    m_reportType = reportType;
    if (!m_loaded) {
        ensureLoaded();
        return;
    }
    for (QLabel* title : Label2) title->setText(m_reportType);
    const bool cutOff = hasCutOffVariant(m_reportType);
    chkCutOff->setVisible(cutOff);
    if (cutOff) chkCutOff->setChecked(true);
}

void frmReportPeriod::SetWindowWidth(int twips) {
    fraRightPanel->setVisible(twips > kRightPanelTwips);
}

void frmReportPeriod::accountTypeClicked() {
    fraCompany->setVisible(optCompany->isChecked());
    fraBC->setVisible(optBusinessClass->isChecked());
    m_checks->setSuspended(true);
    for (QLineEdit* box : txtAccount) box->clear();
    m_checks->setSuspended(false);
}

QString frmReportPeriod::AccountCode() const {
    if (optCompany->isChecked()) return txtAccount[0]->text();
    if (optPersonal->isChecked()) return QStringLiteral("PERSONAL");
    return {};
}

QString frmReportPeriod::ClassCode() const { return optBusinessClass->isChecked() ? txtAccount[3]->text() : QString(); }

qint16 frmReportPeriod::AccountFlag() const { return optCompany->isChecked() ? 0 : 1; }

void frmReportPeriod::cmdOK_Click() {
    const QString key = m_reportType.toUpper();
    if (key == kTransferType) runTransfer();
    else if (key == kQtnProoflistType) runQtnProoflist();
    else runReport();
}

void frmReportPeriod::runReport() {
    if (!NumberBoxesAccept(this)) return;
    RunGuarded([this] {
        const PeriodReportEntry* entry = FindPeriodReport(m_reportType);
        if (!entry) return;  // no command passes a type the catalogue lacks
        PeriodChoices choices;
        choices.reportType = m_reportType;
        choices.start = dtpPeriod[0]->date();
        choices.end = dtpPeriod[1]->date();
        choices.footer = dtpFooter->date();
        choices.withProf = chkWithProf->isChecked();
        choices.cutOff = chkCutOff->isChecked();
        choices.detailed = optDetailed->isChecked();
        choices.byBusinessClass = chkBC->isChecked();
        choices.inPatient = optPatientType[0]->isChecked();
        choices.allDiscounts = optDiscount[0]->isChecked();
        choices.discountText = cmbDiscount->currentText();
        choices.amountText = txtAmount->text();
        choices.accountCode = AccountCode();
        choices.classCode = ClassCode();
        choices.accountFlag = AccountFlag();
        choices.userName = employeeName();
        const PeriodReportRequest request = BuildPeriodReportRequest(*entry, choices);
        OpenReportFile(gReportFolder + "/" + request.file, request.values);
        ui().setHourglass(false);
        if (request.closesWindow) close();
        ShowReport(request.groupTree, request.caption, false, true);
    });
}

void frmReportPeriod::runQtnProoflist() {
    RunGuarded([this] {
        const bool printDirectly =
            ui().MsgBox(QStringLiteral("Do you want to directly print the detailed receivable discharges?"),
                        vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Verification")) == vbYes;
        const QString code = employeeCode();
        const QString file = gReportFolder + "/ReceivableDischarges_QTNProoflist.rpt";
        const QDate end = dtpPeriod[1]->date();
        for (MonthView1 = dtpPeriod[0]->date(); MonthView1 <= end; MonthView1 = MonthView1.addDays(1)) {
            const QString day = ReportDateText(MonthView1);
            SQLConnection()->Execute("Billing..DichargeProoflist_DumpData '" + day + "', '" + day + "','" + EscapeQuotes(code) + "'");
            OpenReportFile(file, {day, day, code});
            SetSubreportParameters(QStringLiteral("SUMMARY"), {day, day, code});
            SetSubreportParameters(QStringLiteral("ADJUSTMENT"), {day, day});
            OfferDirectExport(file);
            ShowReport(false, m_reportType, printDirectly, true);
        }
    });
}

void frmReportPeriod::runTransfer() {
    const QString start = ReportDateText(dtpPeriod[0]->date());
    const QString end = ReportDateText(dtpPeriod[1]->date());
    ConnectionPtr db;
    try {
        ui().setHourglass(false);
        if (ui().MsgBox("Are you sure you want to transfer transactions from " + start + " to " + end + "?",
                        vbYesNo | vbQuestion, QStringLiteral("Verification")) != vbYes)
            return;
        ui().setHourglass(true);
        db = SQLConnection();
        db->BeginTrans();
        db->Execute("Billing..sp_VELK_TransferTransactions_InPatient '" + EscapeQuotes(start) + "', '" + EscapeQuotes(end) + "'");
        db->Execute("Billing..sp_VELK_TransferTransactions_OutPatient '" + EscapeQuotes(start) + "', '" + EscapeQuotes(end) + "'");
        db->CommitTrans();
    } catch (const std::exception&) {
        // Given back before the message: a message left on screen must not keep the data
        // held from every other copy.
        if (db) RollbackFailedSave(*db);
        ui().MsgBox(QStringLiteral("There was an error in transferring data. !"), vbInformation);
        ui().setHourglass(false);
        return;
    }
    ui().MsgBox(QStringLiteral("Transferring of data sucessful!"), vbInformation);
    ui().setHourglass(false);
}

void OpenPeriodReport(const QString& reportType, const std::function<void(frmReportPeriod&)>& settings, bool modal) {
    frmReportPeriod& window = frmReportPeriod::instance();
    if (!ui().PrepareShared(&window, modal)) return;
    window.SetReportType(reportType);
    if (settings) settings(window);
    if (modal) ui().showModal(&window);
    else ui().showChild(&window);
}

}  // namespace ar
