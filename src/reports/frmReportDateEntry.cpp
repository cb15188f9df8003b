#include "frmReportDateEntry.h"

#include "ReportWindowKit.h"

#include "accounts/AccountWindowKit.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "statements/frmStatementOfAccountOptions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace ar {

namespace {

// The reports this window prints for itself; any other report type makes it the date-range
// dialog of the statement of account.
bool isOwnReport(const QString& reportType) {
    static const QStringList types = {
        QStringLiteral("TRANSMITTAL AGING"),
        QStringLiteral("TRANSMITTAL AGING - DETAILED"),
        QStringLiteral("TRANSMITTED SOA - SUMMARY"),
        QStringLiteral("TRANSMITTED SOA - DETAILED"),
        QStringLiteral("HMO LEDGER"),
        QStringLiteral("ALLOCATED HOSPITAL BILL PAYMENTS"),
        QStringLiteral("ALLOCATED HOSPITAL BILL PAYMENTS - DETAILED"),
        QStringLiteral("PF ALLOCATED PAYMENTS"),
        QStringLiteral("PLR REPORT"),
    };
    return types.contains(reportType);
}

}  // namespace

frmReportDateEntry& frmReportDateEntry::instance() {
    return OneWindow<frmReportDateEntry>([] { return new frmReportDateEntry; });
}

frmReportDateEntry* frmReportDateEntry::existing() { return WindowSlot<frmReportDateEntry>().data(); }

frmReportDateEntry::frmReportDateEntry() {
    setObjectName(QStringLiteral("frmReportDateEntry"));
    setWindowTitle(QStringLiteral("Enter Report Date"));
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    lblTitle = new QLabel(QStringLiteral("Enter Report Date"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblSTitle = new QLabel(QStringLiteral("Enter Report Date"), this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    // The two titles lie one over the other, as a shadowed caption.
    auto* titles = new QGridLayout;
    titles->addWidget(lblSTitle, 0, 0);
    titles->addWidget(lblTitle, 0, 0);
    outer->addLayout(titles);

    auto* dates = new QGridLayout;
    const char* captions[] = {"From", "To"};
    for (int i = 0; i < 2; ++i) {
        Label1[size_t(i)] = new QLabel(QString::fromLatin1(captions[i]), this);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        dates->addWidget(Label1[size_t(i)], i, 0);
    }
    dtStartDate = NewDatePicker(this, QStringLiteral("dtStartDate"));
    dtEndDate = NewDatePicker(this, QStringLiteral("dtEndDate"));
    dates->addWidget(dtStartDate, 0, 1);
    dates->addWidget(dtEndDate, 1, 1);
    outer->addLayout(dates);

    chkCutOff = new QCheckBox(QStringLiteral("with Cut-Off"), this);
    chkCutOff->setObjectName(QStringLiteral("chkCutOff"));
    chkCutOff->setVisible(false);
    outer->addWidget(chkCutOff);

    // Picture buttons without captions.
    auto* buttons = new QHBoxLayout;
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton};
    const char* tips[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(style()->standardIcon(pictures[i]), QString(), this);
        button->setObjectName(QStringLiteral("cmdOptions_%1").arg(i));
        button->setToolTip(QString::fromLatin1(tips[i]));
        button->setAutoDefault(false);
        cmdOptions[size_t(i)] = button;
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }
    outer->addLayout(buttons);
}

void frmReportDateEntry::showEvent(QShowEvent* event) {
    Form_Load();
    QDialog::showEvent(event);
}

void frmReportDateEntry::Form_Load() {
    m_closeForm = false;
    m_confirmed = false;
    const QDate today = vb::Date();
    switch (m_formType) {
    case 1:
    case 5:
    case 6:
        dtStartDate->setDate(today);
        dtEndDate->setDate(today);
        break;
    case 2:
        dtStartDate->setDate(today.addDays(-7));
        dtEndDate->setDate(today);
        break;
    case 3: {
        const bool firstHalf = today.month() <= 6;
        dtStartDate->setDate(QDate(today.year(), firstHalf ? 1 : 7, 1));
        dtEndDate->setDate(firstHalf ? QDate(today.year(), 6, 30) : QDate(today.year(), 12, 31));
        break;
    }
    case 4:
        dtStartDate->setDate(QDate(today.year(), today.month(), 1));
        dtEndDate->setDate(today);
        break;
    default:
        break;  // the pickers keep what they show
    }
}

void frmReportDateEntry::cmdOptions_Click(int index) {
    if (index == 1) {
        m_closeForm = true;
        close();
        return;
    }
    // The report runs of the report types belong to the report catalogue's commands.
    if (isOwnReport(m_reportType)) return;
    frmStatementOfAccountOptions& statement = frmStatementOfAccountOptions::instance();
    statement.StartDate(dtStartDate->date().toString(QStringLiteral("MM/dd/yyyy")));
    statement.EndDate(dtEndDate->date().toString(QStringLiteral("MM/dd/yyyy")));
    m_confirmed = true;
    close();
}

void frmReportDateEntry::closeEvent(QCloseEvent* event) {
    // Leaving by the window's own close is a cancel too.
    if (!m_confirmed) m_closeForm = true;
    // A report type serves one opening: the statement's opening is always the dialog.
    m_reportType.clear();
    QDialog::closeEvent(event);
}

void RegisterReportDateEntry() {
    frmStatementOfAccountOptions::RegisterPeriodDialog([] {
        frmReportDateEntry& dialog = frmReportDateEntry::instance();
        dialog.FormType(1);
        ui().showModal(&dialog);
        return !dialog.CloseForm();
    });
}

}  // namespace ar
