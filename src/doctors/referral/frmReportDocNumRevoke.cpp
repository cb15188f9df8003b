/*
 * Cancels a posted referral document by its number. The text in the box is tested twice with
 * IsDocumentNumber: at each change, to show or hide the status line, and again on OK before the
 * database is touched. OK then asks, checks that the header is posted, and changes header and
 * lines together. The window stays open afterwards, so Form_Load resets it per opening and not per
 * number.
 */
#include "frmReportDocNumRevoke.h"

#include "accounts/AccountWindowKit.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModErrors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

frmReportDocNumRevoke& frmReportDocNumRevoke::instance() {
    return OneWindow<frmReportDocNumRevoke>([] { return new frmReportDocNumRevoke; });
}

frmReportDocNumRevoke* frmReportDocNumRevoke::existing() { return WindowSlot<frmReportDocNumRevoke>().data(); }

frmReportDocNumRevoke::frmReportDocNumRevoke() {
    setObjectName(QStringLiteral("frmReportDocNumRevoke"));
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // The two title labels lie one over the other.
    auto* titles = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        // The titles start empty because the opener sets the report type after the window is
        // built; Form_Load fills them in.
        QLabel* title = NewTitleLabel(QString(), this);
        title->setObjectName(QStringLiteral("label2_%1").arg(i));
        label2 << title;
        titles->addWidget(title, 0, 0);
    }
    outer->addLayout(titles);

    frmDocNum = new QGroupBox(QStringLiteral("Document Number Entry"), this);
    frmDocNum->setObjectName(QStringLiteral("frmDocNum"));
    lblDocNum = new QLabel(QStringLiteral("Document Number:"), frmDocNum);
    lblDocNum->setObjectName(QStringLiteral("lblDocNum"));
    txtDocNum = NewLineEdit(frmDocNum, QStringLiteral("txtDocNum"));
    lblStatus = new QLabel(frmDocNum);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setStyleSheet(QStringLiteral("QLabel { color: blue; font-weight: bold; }"));
    auto* entry = new QGridLayout(frmDocNum);
    entry->addWidget(lblDocNum, 0, 0);
    entry->addWidget(txtDocNum, 0, 1);
    entry->addWidget(lblStatus, 1, 0, 1, 2);
    outer->addWidget(frmDocNum);

    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    for (QPushButton* b : {cmdOK, cmdCancel}) {
        // With auto-default on, Enter in the number box would press OK.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);

    connect(txtDocNum, &QLineEdit::textChanged, this, [this] { txtDocNum_Change(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

// Accepts " 123 " and refuses an empty text, "12a", "-5" and "1 2". The statements in cmdOK_Click
// put the number between quotes unescaped, so they rely on this test letting nothing but the
// digits 0 to 9 through.
bool frmReportDocNumRevoke::IsDocumentNumber(const QString& text) {
    const QString number = text.trimmed();
    if (number.isEmpty()) return false;
    for (const QChar c : number)
        if (c < u'0' || c > u'9') return false;
    return true;
}

void frmReportDocNumRevoke::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    Form_Load();
}

void frmReportDocNumRevoke::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmReportDocNumRevoke::Form_Load() {
    for (QLabel* title : label2) title->setText(m_reportType);
    {
        // An emptied box is not a document number, so clearing a leftover one with signals on
        // would raise "Invalid Character!" before anything is typed.
        const QSignalBlocker quiet(txtDocNum);
        txtDocNum->clear();
    }
    lblStatus->clear();
    lblStatus->setVisible(false);
    txtDocNum->setFocus();
}

void frmReportDocNumRevoke::showStatus(const QString& text) {
    lblStatus->setText(text);
    lblStatus->setVisible(true);
}

void frmReportDocNumRevoke::txtDocNum_Change() {
    if (IsDocumentNumber(txtDocNum->text())) lblStatus->setVisible(false);
    else showStatus(QStringLiteral("Invalid Character!"));
}

void frmReportDocNumRevoke::cmdOK_Click() {
    if (m_reportType.toUpper() != QLatin1String("REVOKE DOCTOR NUM")) return;
    RunGuarded([this] {
        // The text is read once, so question, test and statements deal with the same number.
        const QString typed = txtDocNum->text();
        if (ui().MsgBox("Do you really want to revoke Document Number:" + typed, vbYesNo | vbInformation) != vbYes) return;
        if (!IsDocumentNumber(typed)) {
            showStatus(QStringLiteral("Unable to Process Character!"));
            return;
        }
        const QString number = typed.trimmed();
        // Only a posted document is revoked: an unknown number or one revoked before changes
        // nothing and is not reported as revoked.
        Recordset header = SQLConnection()->Execute("Select Status From Billing..TbDoctorsReferralHeader Where DocNum = '" + number + "'");
        // The end-of-data test comes first because an unknown number has no row to read. A revoked
        // document has status C and so fails here too.
        const bool posted = !header.Eof() && vb::CStr(header.Fields(QStringLiteral("Status"))).trimmed() == QLatin1String("P");
        header.Close();
        if (!posted) {
            showStatus("Document Number: " + number + " is not a posted document.");
            return;
        }
        // Both changes must succeed together. The posting window treats a posted header without
        // lines as holding its whole date range, so deleting the lines alone would keep those
        // discounts blocked. Once the header is C and the lines are gone, they can be posted under
        // a new number.
        QString failure;
        if (!ExecuteInTransaction({"UPDATE Billing..TbDoctorsReferralHeader SET Status = 'C'  where DocNum = '" + number + "'",
                                   "DELETE from Billing..TbDoctorsReferral where DocNum = '" + number + "'"},
                                  &failure))
            throw DbError(failure);
        showStatus("Document Number: " + number + " Revoked.");
    });
}

}  // namespace ar
