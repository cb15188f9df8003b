/*
 * Collects the filters for two reports, the list of posted transactions and the refund voucher
 * summary, in one shared window. The menu command sets the report type and then shows the window
 * modally; the type must come first, because Form_Load reads it for the title and the refund list.
 * Leaving the department box checks the entry and refills the sections. Run compares the type
 * again to pick the report file and its parameters. Closing clears the loaded flag, so the next
 * opening starts from the initial state.
 */
#include "frmListOfPostedTransactions.h"

#include "accounts/AccountWindowKit.h"
#include "platform/components/clsBilling.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/PeriodReportCatalogue.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/frmMain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace ar {

namespace {

// Both names are compared with the upper-cased report type, so they must be written in capitals;
// one small letter would keep a name from ever matching.
const QString kPostedTransactions = QStringLiteral("LIST OF POSTED TRANSACTIONS");
const QString kRefundVoucher = QStringLiteral("REFUND VOUCHER");

// Qt makes option buttons with the same parent exclude each other, so the parent passed here also
// decides the group. That keeps the user choice and the patient type independent.
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// Run cuts these entries by position, so each must keep the form of one letter, " - " and the
// description. The letters are no list positions: D is absent, and the fourth entry is E.
const QStringList& RefundTypeItems() {
    static const QStringList items = {
        QStringLiteral("A - Excess of Hospital Payment"),
        QStringLiteral("B - Excess of Medicare Payment"),
        QStringLiteral("C - Excess of Professional Fee Payment"),
        QStringLiteral("E - Payment to Zoru Lithotripter, Inc."),
        QStringLiteral("F - Payment for Doctors' Materials & Supplies"),
        QStringLiteral("G - Payment for Doctors' Medicines"),
        QStringLiteral("H - Payment for Special Procedures"),
    };
    return items;
}

frmListOfPostedTransactions& frmListOfPostedTransactions::instance() {
    return OneWindow<frmListOfPostedTransactions>([] { return new frmListOfPostedTransactions; });
}

frmListOfPostedTransactions* frmListOfPostedTransactions::existing() { return WindowSlot<frmListOfPostedTransactions>().data(); }

frmListOfPostedTransactions::frmListOfPostedTransactions() {
    setObjectName(QStringLiteral("frmListOfPostedTransactions"));
    auto* layout = new QVBoxLayout(this);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The titles start empty because the report type is set only after construction; Form_Load
    // fills them in.
    titles = AddTitleBand(this, layout, QString());

    fraUser = new QGroupBox(QStringLiteral("User"), this);
    fraUser->setObjectName(QStringLiteral("fraUser"));
    optOption << option(fraUser, QStringLiteral("optOption_0"), QStringLiteral("All"))
              << option(fraUser, QStringLiteral("optOption_1"), QStringLiteral("Specific"));
    txtUserID = NewLineEdit(fraUser, QStringLiteral("txtUserID"));
    auto* user = new QHBoxLayout(fraUser);
    user->addWidget(optOption[0]);
    user->addWidget(optOption[1]);
    user->addWidget(txtUserID);
    layout->addWidget(fraUser);

    fraPatientType = new QGroupBox(QStringLiteral("Patient Type"), this);
    fraPatientType->setObjectName(QStringLiteral("fraPatientType"));
    optPatientType << option(fraPatientType, QStringLiteral("optPatientType_0"), QStringLiteral("In Patient"))
                   << option(fraPatientType, QStringLiteral("optPatientType_1"), QStringLiteral("Out Patient"))
                   << option(fraPatientType, QStringLiteral("optPatientType_2"), QStringLiteral("All Patients"));
    auto* types = new QHBoxLayout(fraPatientType);
    for (QRadioButton* b : optPatientType) types->addWidget(b);
    layout->addWidget(fraPatientType);

    // The refund-type list lies over the department and section row.
    auto* departmentRow = new QWidget(this);
    departmentRow->setObjectName(QStringLiteral("fraDepartment"));
    auto* department = new QGridLayout(departmentRow);
    department->setContentsMargins(0, 0, 0, 0);
    txtRevenueID = NewLineEdit(departmentRow, QStringLiteral("txtRevenueID"));
    cboSection = new QComboBox(departmentRow);
    cboSection->setObjectName(QStringLiteral("cboSection"));
    cboSection->setEditable(true);
    AddLabelledField(department, 0, 0, QStringLiteral("Department"), txtRevenueID);
    AddLabelledField(department, 1, 0, QStringLiteral("Section"), cboSection);
    cmbRefundType = new QComboBox(this);
    cmbRefundType->setObjectName(QStringLiteral("cmbRefundType"));
    // Run reads the current text and not the index, so a typed entry counts like a picked one and
    // is cut at the same positions.
    cmbRefundType->setEditable(true);
    cmbRefundType->addItems(RefundTypeItems());
    auto* overlay = new QGridLayout;
    overlay->addWidget(departmentRow, 0, 0);
    // Both widgets share one cell. The list is a child of the window created after the row, so Qt
    // draws it on top, and Form_Load only has to show or hide the list.
    overlay->addWidget(cmbRefundType, 0, 0, Qt::AlignTop);
    layout->addLayout(overlay);

    auto* period = new QHBoxLayout;
    dtpReportDate << NewDatePicker(this, QStringLiteral("dtpReportDate_0")) << NewDatePicker(this, QStringLiteral("dtpReportDate_1"));
    period->addWidget(new QLabel(QStringLiteral("Report Period"), this));
    period->addWidget(dtpReportDate[0]);
    period->addWidget(new QLabel(QStringLiteral("to"), this));
    period->addWidget(dtpReportDate[1]);
    layout->addLayout(period);

    cmdOptions = AddRunButtons(this, layout, {QStringLiteral("OK"), QStringLiteral("Cancel")});
    // AddRunButtons names them after the option buttons of the other windows.
    for (int i = 0; i < cmdOptions.size(); ++i) cmdOptions[i]->setObjectName(QStringLiteral("cmdOptions_%1").arg(i));

    InstallKeyFilter(this, OptionWindowKeys());
    // Needed for eventFilter to see the box lose the focus, which is what starts the department
    // check.
    txtRevenueID->installEventFilter(this);
    // clicked answers the user only, not setChecked. Form_Load must therefore clear and close the
    // user box itself, and loading does not pull the focus into it.
    connect(optOption[0], &QRadioButton::clicked, this, [this] {
        txtUserID->clear();
        txtUserID->setEnabled(false);
    });
    connect(optOption[1], &QRadioButton::clicked, this, [this] {
        // Enabling comes first, because a disabled box cannot take the focus.
        txtUserID->setEnabled(true);
        txtUserID->setFocus();
    });
    connect(cmdOptions[0], &QPushButton::clicked, this, [this] { Run(); });
    connect(cmdOptions[1], &QPushButton::clicked, this, [this] { close(); });
}

void frmListOfPostedTransactions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) Form_Load();
}

// Cancel, Escape and the title bar's close button all end here through QDialog. Clearing the flag
// makes the next showing run Form_Load again, with the report type then set.
void frmListOfPostedTransactions::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

bool frmListOfPostedTransactions::eventFilter(QObject* watched, QEvent* event) {
    // A hidden window starts no check, and m_validating keeps a focus change during the check from
    // starting a second one inside it. The event is never held back, so the box still handles its
    // own loss of focus.
    if (watched == txtRevenueID && event->type() == QEvent::FocusOut && isVisible() && !m_validating) {
        // The focus going to a pick list or another window is no leaving of the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            m_validating = true;
            // A failure of the section statement is shown; the focus moves on all the same.
            RunGuarded([this] { txtRevenueID_Validate(); });
            m_validating = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The design state, then the load steps.
void frmListOfPostedTransactions::Form_Load() {
    optOption[0]->setChecked(true);
    txtUserID->clear();
    txtUserID->setEnabled(false);
    optPatientType[0]->setChecked(true);
    txtRevenueID->clear();
    cboSection->clear();
    // Hidden first in every case, since an earlier opening for refund vouchers may have left the
    // list visible.
    cmbRefundType->setVisible(false);
    PickersOnSignInDate({dtpReportDate[0], dtpReportDate[1]});
    titles.setText(m_reportType);
    if (m_reportType.toUpper() == kRefundVoucher) {
        cmbRefundType->setVisible(true);
        // Puts the first entry into the list, so a refund type is present even if the user leaves
        // it alone.
        cmbRefundType->setCurrentIndex(0);
    }
}

// Checks the department and reloads its sections. The list is emptied on every run, so a section
// chosen earlier is dropped even when the department has not changed.
void frmListOfPostedTransactions::txtRevenueID_Validate() {
    if (!gBilling) throw DbError(QStringLiteral("The billing component is not connected."));
    clsRevenueCode& revenue = *gBilling->clsRevenueCode;
    // The found ID replaces the entry before the section statement reads the box. When the check
    // returns false the text stays as typed, and the sections are looked up with that.
    if (revenue.ValidateRevenue(txtRevenueID)) txtRevenueID->setText(vb::Trim(revenue.RevenueID));
    cboSection->clear();
    // The blank entry becomes the current one, so no section is chosen until the user picks one.
    // It is also the only entry when the statement returns no rows.
    cboSection->addItem(QString());
    // The text goes into a quoted SQL literal, so EscapeQuotes has to stay: an apostrophe in the
    // entry would otherwise end the literal early.
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadSections '" + EscapeQuotes(txtRevenueID->text()) + "'");
    for (; !rs.Eof(); rs.MoveNext()) {
        // A null section name is added as an empty entry, so each record still gives one line in
        // the list.
        const QVariant name = rs.Fields(QStringLiteral("SectionName"));
        cboSection->addItem(name.isValid() && !name.isNull() ? name.toString() : QString());
    }
    rs.Close();
}

QString frmListOfPostedTransactions::PatientTypeLetter() const {
    if (optPatientType[0]->isChecked()) return QStringLiteral("I");
    if (optPatientType[1]->isChecked()) return QStringLiteral("O");
    // Covers "All Patients" and also the case that no button is checked.
    return QStringLiteral("A");
}

void frmListOfPostedTransactions::Run() {
    RunGuarded([this] {
        const QString letter = PatientTypeLetter();
        const QString start = ReportDateText(dtpReportDate[0]->date());
        const QString end = ReportDateText(dtpReportDate[1]->date());
        const QString user = vb::Trim(txtUserID->text());
        const QString type = m_reportType.toUpper();
        // Declared ahead of the branches because the export step below needs the path of whichever
        // report was opened.
        QString reportFile;
        if (type == kPostedTransactions) {
            reportFile = gReportFolder + "\\PostedTransactions.rpt";
            // The values carry no names, so their order is what links them to the report's
            // parameters. Only the first character of the section text is passed, and a blank
            // section gives an empty value.
            OpenReportFile(reportFile, {start, end, vb::Trim(txtRevenueID->text()), user, letter, gAddress1, vb::Left(cboSection->currentText(), 1)});
            // Closes only after the report has been opened with the values from the controls. The
            // refund voucher branch has no such call and leaves the window open for another run.
            close();
        } else if (type == kRefundVoucher) {
            const QString refundType = cmbRefundType->currentText();
            reportFile = gReportFolder + "\\RefundVoucherSummary.rpt";
            // "A - Excess of Hospital Payment" gives "A" and "Excess of Hospital Payment":
            // position 4, counted from 1, is the blank after the dash, which Trim removes.
            OpenReportFile(reportFile, {start, end, user, letter, vb::Left(refundType, 1), vb::Trim(vb::Mid(refundType, 4))});
        } else {
            return;  // no caller passes another type
        }
        ui().setHourglass(false);
        OfferExportWhen(AtSiteQtn(), reportFile);
        ShowReport(false, m_reportType, false, true);
    });
}

// Links both menu commands to the same window; they differ only in the type text. That text is
// shown as the title in this spelling, while its upper-cased form, such as "REFUND VOUCHER",
// selects the report.
void RegisterListOfPostedTransactions() {
    const std::pair<const char*, const char*> commands[] = {{"mnuListOfPostedTransactions", "List of Posted Transactions"},
                                                            {"mnuRefundVoucher", "Refund Voucher"}};
    for (const auto& [menu, type] : commands) {
        const QString reportType = QString::fromLatin1(type);
        // The type is captured by value because the command runs long after this loop has ended.
        // The window is fetched only when the command runs, not at registration.
        frmMain::RegisterCommand(QString::fromLatin1(menu), [reportType] {
            frmListOfPostedTransactions& window = frmListOfPostedTransactions::instance();
            window.ReportType(reportType);
            ui().showModal(&window);
        });
    }
}

}  // namespace ar
