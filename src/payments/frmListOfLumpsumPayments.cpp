/*
 * Builds the dialog in code, turns its radio buttons into two letters and passes them with an
 * address to a report file. The position of a button in its array carries its meaning, from the
 * caption set in the constructor to the letter read back later, so table and arrays must keep the
 * same order. Showing the window resets the choice; OK reads it, opens the report while the dialog
 * is still up, and brings up the viewer once the dialog has been accepted.
 */
#include "payments/frmListOfLumpsumPayments.h"

#include "accounts/AccountWindowKit.h"
#include "reports/ReportWindowKit.h"
#include "platform/ui/Ui.h"
#include "shell/WindowHeading.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kTitle = QStringLiteral("List of Lumpsum Payments");

struct TypeOption {
    const char* caption;
    const char* letter;
};
// The constructor takes the caption of entry i for optOption[i], and ReportTypeLetter answers with
// the letter at the same index. There must be an entry for each of the four buttons, and "A" has
// to stay last because ReportTypeLetter does not look it up.
constexpr TypeOption kTypes[] = {
    {"With Balances / by Date", "D"},
    {"With Balances / by OR #", "O"},
    {"With Balances / by Company", "C"},
    {"All by Date", "A"},
};

}  // namespace

// The constructor is private, so the lambda that creates the window has to stand inside a member
// function.
frmListOfLumpsumPayments& frmListOfLumpsumPayments::instance() {
    return OneWindow<frmListOfLumpsumPayments>([] { return new frmListOfLumpsumPayments; });
}

frmListOfLumpsumPayments* frmListOfLumpsumPayments::existing() { return WindowSlot<frmListOfLumpsumPayments>().data(); }

frmListOfLumpsumPayments::frmListOfLumpsumPayments() {
    setObjectName(QStringLiteral("frmListOfLumpsumPayments"));
    setWindowTitle(kTitle);

    lblTitle = NewTitleLabel(kTitle, this);
    lblSTitle = NewHeadingLabel(kTitle);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    Label3 = new QLabel(QStringLiteral("Choose Report Type and Report Order   or <ESC>/Cancel to exit"));
    Label3->setObjectName(QStringLiteral("Label3"));

    Frame2 = new QGroupBox(QStringLiteral("Report Options"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* types = new QVBoxLayout(Frame2);
    // Types and orders each get a group of their own, so choosing an order cannot uncheck the
    // type.
    auto* typeGroup = new QButtonGroup(this);
    for (int i = 0; i < int(optOption.size()); ++i) {
        optOption[size_t(i)] = new QRadioButton(QString::fromLatin1(kTypes[i].caption));
        optOption[size_t(i)]->setObjectName(QStringLiteral("optOption_%1").arg(i));
        typeGroup->addButton(optOption[size_t(i)]);
        types->addWidget(optOption[size_t(i)]);
    }
    auto* order = new QHBoxLayout;
    auto* orderGroup = new QButtonGroup(this);
    const char* orders[] = {"Ascending", "Descending"};
    for (int i = 0; i < 2; ++i) {
        OptReportOrder[size_t(i)] = new QRadioButton(QString::fromLatin1(orders[i]));
        OptReportOrder[size_t(i)]->setObjectName(QStringLiteral("OptReportOrder_%1").arg(i));
        orderGroup->addButton(OptReportOrder[size_t(i)]);
        order->addWidget(OptReportOrder[size_t(i)]);
    }
    order->addStretch();

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> options =
        AddButtonRow(buttons, this, QStringLiteral("optOptions"), {QStringLiteral("&OK    "), QStringLiteral("&Cancel")});
    for (int i = 0; i < 2; ++i) {
        optOptions[size_t(i)] = options[i];
        optOptions[size_t(i)]->setAutoDefault(false);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(NewHeadingGrid(lblTitle, lblSTitle));
    layout->addWidget(Label3);
    layout->addWidget(Frame2);
    layout->addLayout(order);
    layout->addLayout(buttons);

    KeyRules rules;
    rules.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(this, rules);

    connect(optOptions[0], &QPushButton::clicked, this, [this] { OK(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { reject(); });
}

void frmListOfLumpsumPayments::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for instance on restoring a minimised
    // window; resetting then would lose what the user had chosen.
    if (event->spontaneous()) return;
    // Each opening starts with the first type, ascending.
    optOption[0]->setChecked(true);
    OptReportOrder[0]->setChecked(true);
}

QString frmListOfLumpsumPayments::ReportTypeLetter() const {
    // Only the first three entries are tested; the fourth button, or none checked, falls through
    // to "A". With the third button checked the loop stops at i = 2 and gives "C".
    for (int i = 0; i < 3; ++i)
        if (optOption[size_t(i)]->isChecked()) return QString::fromLatin1(kTypes[i].letter);
    return QStringLiteral("A");
}

// Letters overlap with the report types: first type with descending order gives "D" and "D", so
// only their place in the parameter list tells them apart.
QString frmListOfLumpsumPayments::ReportOrderLetter() const {
    return OptReportOrder[0]->isChecked() ? QStringLiteral("A") : QStringLiteral("D");
}

void frmListOfLumpsumPayments::OK() {
    const QString type = ReportTypeLetter();
    const QString order = ReportOrderLetter();
    if (!RunGuarded([&] { OpenReportFile(gReportFolder + QStringLiteral("/ListOfLumpsumPayments.rpt"), {type, order, gAddress1}); }))
        return;
    // The dialog closes only after the report has opened. Showing it is guarded separately,
    // because by then there is no dialog left to return to.
    accept();
    RunGuarded([] { ShowReport(false, QStringLiteral("List Of Lumpsum Payments"), false, true); });
}

void OpenListOfLumpsumPayments() { ui().showModal(&frmListOfLumpsumPayments::instance()); }

}  // namespace ar
