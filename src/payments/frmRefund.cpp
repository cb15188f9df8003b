/*
 * Collects a company, a sort choice and an optional date range and opens one of two refund reports
 * with them. Leaving a code box is handled by m_checks, which the constructor wires to each pair
 * of code and name boxes. m_loaded marks an opening as prepared: showEvent loads the form through
 * it, and done clears it so that the next opening starts afresh. PrintReport reads the company's
 * name and address from the database by the account code and leaves the window open afterwards.
 */
#include "payments/frmRefund.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "reports/ReportWindowKit.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/DatePicker.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

// No row, an invalid value and a null all give an empty text, so an account without a name or
// address still gets its report, with those parts blank.
QString fieldText(const Recordset& rs, const char* field) {
    if (rs.Eof()) return {};
    const QVariant value = rs.Fields(QString::fromLatin1(field));
    return value.isValid() && !value.isNull() ? vb::CStr(value) : QString();
}

}  // namespace

frmRefund& frmRefund::instance() {
    return OneWindow<frmRefund>([] { return new frmRefund; });
}

frmRefund* frmRefund::existing() { return WindowSlot<frmRefund>().data(); }

frmRefund::frmRefund() {
    setObjectName(QStringLiteral("frmRefund"));
    setWindowTitle(QStringLiteral("Refunds"));

    lblTitle = NewTitleLabel(QStringLiteral("Refunds"), this);
    lblHelp = new QLabel(QStringLiteral("Enter Account Number for specific company  or <ESC>/Cancel to exit"));
    lblHelp->setObjectName(QStringLiteral("lblHelp"));

    txtAccount[0] = NewLineEdit(this, QStringLiteral("txtAccount_0"));
    txtAccount[1] = NewLookUpResultBox(this, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    txtCollector[0] = NewLineEdit(this, QStringLiteral("txtCollector_0"), 30);
    txtCollector[1] = NewLookUpResultBox(this, QStringLiteral("txtCollector_1"));
    txtCollector[1]->setMaxLength(30);
    cmdBuild[0] = NewFindButton(QStringLiteral("cmdBuild_0"));

    fraOptions = new QGroupBox(QStringLiteral("Report Options"));
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    chkSort = new QCheckBox(QStringLiteral("Sort By Discharge Date"));
    chkSort->setObjectName(QStringLiteral("chkSort"));
    chkDateRange = new QCheckBox(QStringLiteral("With Date Range"));
    chkDateRange->setObjectName(QStringLiteral("chkDateRange"));
    dtpPeriod[0] = NewDatePicker(nullptr, QStringLiteral("dtpPeriod_0"));
    dtpPeriod[1] = NewDatePicker(nullptr, QStringLiteral("dtpPeriod_1"));
    auto* options = new QGridLayout(fraOptions);
    options->addWidget(chkSort, 0, 0, 1, 2);
    options->addWidget(chkDateRange, 1, 0, 1, 2);
    AddLabelledField(options, 2, 0, QStringLiteral(" Start Date"), dtpPeriod[0]);
    AddLabelledField(options, 3, 0, QStringLiteral(" End Date"), dtpPeriod[1]);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Company")), 0, 0);
    grid->addWidget(txtAccount[0], 0, 1);
    grid->addWidget(cmdFind, 0, 2);
    grid->addWidget(txtAccount[1], 0, 3);
    grid->addWidget(fraOptions, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Certified by:")), 2, 0);
    grid->addWidget(txtCollector[0], 2, 1);
    grid->addWidget(cmdBuild[0], 2, 2);
    grid->addWidget(txtCollector[1], 2, 3);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> commands =
        AddButtonRow(buttons, this, QStringLiteral("optOptions"), {QStringLiteral("&OK"), QStringLiteral("&Cancel")});
    for (int i = 0; i < 2; ++i) {
        optOptions[size_t(i)] = commands[i];
        optOptions[size_t(i)]->setAutoDefault(false);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblHelp);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    setTabOrder(txtAccount[0], cmdFind);
    setTabOrder(cmdFind, txtAccount[1]);
    setTabOrder(txtAccount[1], chkSort);
    setTabOrder(chkSort, chkDateRange);
    setTabOrder(chkDateRange, dtpPeriod[0]);
    setTabOrder(dtpPeriod[0], dtpPeriod[1]);
    setTabOrder(dtpPeriod[1], txtCollector[0]);
    setTabOrder(txtCollector[0], cmdBuild[0]);
    setTabOrder(cmdBuild[0], txtCollector[1]);
    setTabOrder(txtCollector[1], optOptions[0]);
    setTabOrder(optOptions[0], optOptions[1]);

    KeyRules rules;
    rules.enterMovesOn = true;
    rules.refuseApostrophe = true;
    rules.upperCase = true;
    rules.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(this, rules);

    // Created before any showing, because showEvent passes it on and done uses it without testing
    // for null.
    m_checks = new FocusLeaveChecks(this);
    // The initialiser is positional: code box, name box, kind of lookup, rule for numeric codes,
    // message when nothing is found.
    CodeNamePair account{txtAccount[0], txtAccount[1], CodeLookUp::Company, NumericCode::WholeText, kAccountCodeMissing};
    WireCodeNamePair(*m_checks, account, cmdFind);
    // A section head that is not found empties both boxes without a word.
    CodeNamePair head{txtCollector[0], txtCollector[1], CodeLookUp::SectionHead, NumericCode::None, QString()};
    WireCodeNamePair(*m_checks, head, cmdBuild[0]);
    // Needed for this box's focus events to reach eventFilter below, which selects its text.
    txtCollector[0]->installEventFilter(this);

    // Each click flips the pickers instead of copying the check mark, so both must start out in
    // step: unchecked and disabled, then checked and enabled after one click, and back after two.
    // The signal is clicked and not toggled, because setChecked in Form_Load would otherwise flip
    // them too.
    connect(chkDateRange, &QCheckBox::clicked, this, [this] {
        for (QDateEdit* picker : dtpPeriod) picker->setEnabled(!picker->isEnabled());
    });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { PrintReport(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { reject(); });
}

void frmRefund::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Loading empties the boxes and moves the focus, which must not be taken for the user leaving
    // a box.
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmRefund::done(int result) {
    // Suspended before the base class hides the window, since hiding takes the focus from the
    // current box and could start a lookup with its message while closing.
    m_checks->setSuspended(true);
    m_loaded = false;
    QDialog::done(result);
}

// findChildren also returns the line edit inside each date picker. Its parent is a spin box, and
// it is skipped so that clearing does not blank the date; the pickers are set to today further
// down.
void frmRefund::Form_Load() {
    // Nothing of an earlier opening stays; the range is closed until it is asked for.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(box->parentWidget())) box->clear();
    chkSort->setChecked(false);
    chkDateRange->setChecked(false);
    for (QDateEdit* picker : dtpPeriod) {
        picker->setDate(vb::Date());
        // Must agree with the unchecked chkDateRange above, as the click handler only inverts this
        // state.
        picker->setEnabled(false);
    }
    txtAccount[0]->setFocus(Qt::OtherFocusReason);
}

bool frmRefund::eventFilter(QObject* watched, QEvent* event) {
    // Queued so that the selection is made after a mouse click has placed its cursor. The event
    // itself goes on to the base class.
    if (watched == txtCollector[0] && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(txtCollector[0], [this] { txtCollector[0]->selectAll(); }, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

// "2" asks for sorting by discharge date, "1" stands for the box left unchecked; the flag goes
// last in both parameter lists.
QString frmRefund::SortFlag() const { return chkSort->isChecked() ? QStringLiteral("2") : QStringLiteral("1"); }

void frmRefund::PrintReport() {
    // One guard covers the query, the opening and the viewer, so a failure in an earlier step
    // skips the later ones.
    RunGuarded([this] {
        const QString account = vb::Trim(txtAccount[0]->text());
        Recordset rs = SQLConnection()->Execute("Billing..sp_Velk_GetAccountName '" + EscapeQuotes(account) + "'");
        const QString name = fieldText(rs, "Company").toUpper();
        const QString address = fieldText(rs, "Address").toUpper();
        rs.Close();
        const QString sort = SortFlag();
        // The two report files take different lists: seven values with a range, five without. The
        // dates go in second and third place as text, so 5 January 2026 is sent as "01/05/2026". A
        // parameter added to one list has to be matched in its own report file.
        if (chkDateRange->isChecked()) {
            OpenReportFile(gReportFolder + QStringLiteral("/ReportRefundWD.rpt"),
                           {account, dtpPeriod[0]->date().toString(QStringLiteral("MM/dd/yyyy")),
                            dtpPeriod[1]->date().toString(QStringLiteral("MM/dd/yyyy")), gAddress1, name, address, sort});
        } else {
            OpenReportFile(gReportFolder + QStringLiteral("/ReportRefund.rpt"), {account, gAddress1, name, address, sort});
        }
        ui().setHourglass(false);
        ShowReport(false, QStringLiteral("Refund"), false, true);
    });
}

// 0 closes the account entry and 1 opens it; another value changes nothing. The box is enabled
// before it gets the focus, because a disabled widget cannot take it.
void frmRefund::SetAccountEntryByChoice(int choice) {
    if (choice == 0) {
        txtAccount[0]->setEnabled(false);
        cmdFind->setEnabled(false);
    } else if (choice == 1) {
        txtAccount[0]->setEnabled(true);
        cmdFind->setEnabled(true);
        txtAccount[0]->setFocus(Qt::OtherFocusReason);
    }
}

// Opens the entry for choice 1 just as SetAccountEntryByChoice does, but leaves it as it is for 0
// instead of closing it.
void frmRefund::EnableAccountEntry(int choice) {
    if (choice != 1) return;
    txtAccount[0]->setEnabled(true);
    cmdFind->setEnabled(true);
    txtAccount[0]->setFocus(Qt::OtherFocusReason);
}

}  // namespace ar
