#include "CutOffOptionsWindow.h"

#include "accounts/AccountWindowKit.h"
#include "reports/ReportWindowKit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

CutOffOptionsWindow::CutOffOptionsWindow(const QString& name, const QString& caption, const QString& hintWords) {
    setObjectName(name);
    setWindowTitle(caption);
    m_layout = new QVBoxLayout(this);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    lblHint = new QLabel(hintWords + QStringLiteral(" You can also fill-out the text boxes or tag the check boxes shown on the screen "
                                                    "to narrow down your search/print-out. Click on OK to view the results of the query."),
                         this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setWordWrap(true);
    m_layout->addWidget(lblHint);
}

QPushButton* CutOffOptionsWindow::addOptionFramesAndButtons(const QString& okName) {
    auto* row = new QHBoxLayout;
    QGroupBox* type = NewFrame(this, QStringLiteral("fraReportType"), QStringLiteral("Report Type"));
    optSummary = NewOptionButton(type, QStringLiteral("optSummary"), QStringLiteral("Summary"));
    optDetailed = NewOptionButton(type, QStringLiteral("optDetailed"), QStringLiteral("Detailed"));
    auto* typeBox = new QVBoxLayout(type);
    typeBox->addWidget(optSummary);
    typeBox->addWidget(optDetailed);
    row->addWidget(type);

    QGroupBox* cutOff = NewFrame(this, QStringLiteral("fraCutOff"), QStringLiteral("Cut-Off Date"));
    DTPicker1 = NewDatePicker(cutOff, QStringLiteral("DTPicker1"));
    DTPicker2 = NewDatePicker(cutOff, QStringLiteral("DTPicker2"));
    auto* dates = new QGridLayout(cutOff);
    AddLabelledField(dates, 0, 0, QStringLiteral("Start"), DTPicker1);
    AddLabelledField(dates, 1, 0, QStringLiteral("End"), DTPicker2);
    row->addWidget(cutOff);

    fraPrintOptions = NewFrame(this, QStringLiteral("fraPrintOptions"), QStringLiteral("Print Options"));
    chkDebit = NewCheckBox(fraPrintOptions, QStringLiteral("chkDebit"), QStringLiteral("Debit"));
    chkCredit = NewCheckBox(fraPrintOptions, QStringLiteral("chkCredit"), QStringLiteral("Credit"));
    chkProfFee = NewCheckBox(fraPrintOptions, QStringLiteral("chkProfFee"), QStringLiteral("Include PF"));
    auto* printBox = new QVBoxLayout(fraPrintOptions);
    for (QCheckBox* box : {chkDebit, chkCredit, chkProfFee}) printBox->addWidget(box);
    row->addWidget(fraPrintOptions);
    m_layout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(okName);
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    for (QPushButton* b : {ok, cmdExit}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    m_layout->addLayout(buttons);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    return ok;
}

void CutOffOptionsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) Form_Load();
}

void CutOffOptionsWindow::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

}  // namespace ar
