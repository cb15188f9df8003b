#include "ReceivableReportParts.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/vb/Vb.h"
#include "reports/PeriodReportCatalogue.h"
#include "reports/ReportWindowKit.h"
#include "shell/WindowHeading.h"
#include "shell/NumberBox.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace ar {

void TitleBand::setText(const QString& text) const {
    lblTitle->setText(text);
    lblSTitle->setText(text);
}

TitleBand AddTitleBand(QWidget* window, QBoxLayout* layout, const QString& text) {
    TitleBand band;
    band.lblTitle = NewTitleLabel(text, window);
    band.lblSTitle = NewTitleLabel(text, window);
    band.lblTitle->setObjectName(QStringLiteral("lblTitle"));
    band.lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    layout->addLayout(NewHeadingGrid(band.lblTitle, band.lblSTitle));
    return band;
}

void PickersOnSignInDate(std::initializer_list<QDateEdit*> pickers) {
    const QDate signIn = ServerToday();
    for (QDateEdit* picker : pickers) {
        picker->setMaximumDate(signIn);
        picker->setDate(signIn);
    }
}

void CutOffFrame::takeSignInDate() const { PickersOnSignInDate({dtpBeginningDate, dtpEndingDate}); }
QString CutOffFrame::beginText() const { return ReportDateText(dtpBeginningDate->date()); }
QString CutOffFrame::endText() const { return ReportDateText(dtpEndingDate->date()); }

CutOffFrame AddCutOffFrame(QWidget* window, QBoxLayout* layout) {
    CutOffFrame cut;
    cut.Frame1 = new QGroupBox(QStringLiteral("Cut Off Date"), window);
    cut.Frame1->setObjectName(QStringLiteral("Frame1"));
    cut.dtpBeginningDate = NewDatePicker(cut.Frame1, QStringLiteral("dtpBeginningDate"));
    cut.dtpEndingDate = NewDatePicker(cut.Frame1, QStringLiteral("dtpEndingDate"));
    auto* grid = new QGridLayout(cut.Frame1);
    AddLabelledField(grid, 0, 0, QStringLiteral("Beginning Date: "), cut.dtpBeginningDate);
    AddLabelledField(grid, 1, 0, QStringLiteral("Ending Date: "), cut.dtpEndingDate);
    layout->addWidget(cut.Frame1);
    return cut;
}

void ReportOptionsFrame::clearAccount() const {
    txtAccount[0]->clear();
    txtAccount[1]->clear();
}

void ReportOptionsFrame::openAccount() const {
    txtAccount[0]->setEnabled(true);
    cmdFind->setEnabled(true);
    txtAccount[0]->setFocus();
}

void ReportOptionsFrame::emptyAndCloseAccount(FocusLeaveChecks& checks) const {
    checks.setSuspended(true);
    clearAccount();
    txtAccount[0]->setEnabled(false);
    cmdFind->setEnabled(false);
    checks.setSuspended(false);
}

void ReportOptionsFrame::watchFocus(QObject* window) const {
    for (QWidget* w : std::initializer_list<QWidget*>{optOption[1], txtAccount[0], txtAccount[1], txtCollector[0], txtCollector[1]})
        w->installEventFilter(window);
}

void ReportOptionsFrame::focusEntered(QObject* watched) const {
    if (watched == optOption[1]) {
        // Ticked at once; the focus moves on once the click or key that brought it here is
        // done. Taken away in the middle of a click, the focus leaves the button without its
        // click, and a report for the typed account would list every account.
        if (optOption[1]->isEnabled()) optOption[1]->setChecked(true);
        const ReportOptionsFrame frame = *this;
        QTimer::singleShot(0, optOption[1], [frame] { frame.openAccount(); });
    } else if (watched == txtAccount[0] || watched == txtAccount[1]) {
        if (optOption[1]->isEnabled()) optOption[1]->setChecked(true);
    } else if (watched == txtCollector[0] || watched == txtCollector[1]) {
        SelectAllText(txtCollector[0]);
    }
}

void ApplyScopeOption(int index, FocusLeaveChecks& checks, const QList<QLineEdit*>& account, QPushButton* cmdFind,
                      const QList<QLineEdit*>& businessClass, QPushButton* cmdClass, bool quietFocus) {
    const bool company = index == 1;
    const bool classChosen = index == 2;
    checks.setSuspended(true);
    account[0]->setEnabled(company);
    account[1]->setEnabled(false);
    cmdFind->setEnabled(company);
    businessClass[0]->setEnabled(classChosen);
    businessClass[1]->setEnabled(false);
    cmdClass->setEnabled(classChosen);
    if (!company) {
        account[0]->clear();
        account[1]->clear();
    }
    if (!classChosen) {
        businessClass[0]->clear();
        businessClass[1]->clear();
    }
    checks.setSuspended(quietFocus);
    if (company) account[0]->setFocus();
    if (classChosen) businessClass[0]->setFocus();
    checks.setSuspended(false);
}

ReportOptionsFrame AddReportOptionsFrame(QWidget* window, QBoxLayout* layout, const QStringList& scopeCaptions) {
    ReportOptionsFrame f;
    f.Frame2 = new QGroupBox(QStringLiteral("Report Options"), window);
    f.Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(f.Frame2);
    auto* scopes = new QHBoxLayout;
    for (int i = 0; i < scopeCaptions.size(); ++i) {
        auto* option = new QRadioButton(scopeCaptions[i], f.Frame2);
        option->setObjectName(QStringLiteral("optOption_%1").arg(i));
        f.optOption << option;
        scopes->addWidget(option);
    }
    scopes->addStretch();
    grid->addLayout(scopes, 1, 0, 1, 4);

    f.txtAccount << NewLineEdit(f.Frame2, QStringLiteral("txtAccount_0")) << NewLookUpResultBox(f.Frame2, QStringLiteral("txtAccount_1"));
    f.cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    grid->addWidget(f.txtAccount[0], 2, 0);
    grid->addWidget(f.cmdFind, 2, 1);
    grid->addWidget(f.txtAccount[1], 2, 2, 1, 2);

    f.Lable1 = new QLabel(QStringLiteral("Certified by:"), f.Frame2);
    f.Lable1->setObjectName(QStringLiteral("Lable1"));
    f.txtCollector << NewLineEdit(f.Frame2, QStringLiteral("txtCollector_0"), 30) << NewLineEdit(f.Frame2, QStringLiteral("txtCollector_1"), 30);
    // The name box can be typed into, but Tab passes it by.
    f.txtCollector[1]->setFocusPolicy(Qt::ClickFocus);
    f.cmdBuild << NewFindButton(QStringLiteral("cmdBuild_0"));
    grid->addWidget(f.Lable1, 3, 0, 1, 4);
    grid->addWidget(f.txtCollector[0], 4, 0);
    grid->addWidget(f.cmdBuild[0], 4, 1);
    grid->addWidget(f.txtCollector[1], 4, 2, 1, 2);
    grid->setColumnStretch(2, 1);
    layout->addWidget(f.Frame2);

    f.Label3 = new QLabel(kAccountHint, window);
    f.Label3->setObjectName(QStringLiteral("Label3_2"));
    layout->addWidget(f.Label3);
    return f;
}

QList<QPushButton*> AddRunButtons(QWidget* window, QBoxLayout* layout, const QStringList& captions) {
    auto* row = new QHBoxLayout;
    QList<QPushButton*> buttons = AddButtonRow(row, window, QStringLiteral("optOptions"), captions);
    for (QPushButton* b : buttons) b->setAutoDefault(false);
    layout->addLayout(row);
    return buttons;
}

AccountNameAddress ReadAccountName(const QString& code) {
    Recordset rs = SQLConnection()->Execute("Billing..sp_Velk_GetAccountName '" + EscapeQuotes(vb::Trim(code)) + "'");
    AccountNameAddress account;
    if (!rs.Eof()) {
        const auto text = [&rs](const char* column) {
            const QVariant v = rs.Fields(column);
            return v.isValid() && !v.isNull() ? v.toString() : QString();
        };
        account.company = text("Company");
        account.address = text("Address");
    }
    rs.Close();
    return account;
}

double PercentFraction(const QString& text) {
    if (vb::Trim(text).isEmpty()) return 0;
    return TypedFigure(text) * 0.01;
}

QString SignedInName() { return gCurrentUser ? gCurrentUser->employeename() : QString(); }
QString SignedInCode() { return gCurrentUser ? gCurrentUser->employeecode() : QString(); }

bool AtSiteQtn() { return gClientName == QLatin1String("QTN"); }

void OfferExportWhen(bool offer, const QString& reportFile) {
    if (offer) OfferDocumentsFolderExport(reportFile);
}

}  // namespace ar
