/*
 * Collects a sort order and a period, checks that the period is in order and opens the list report
 * with those values. Show() runs Form_Load before it displays the window, so choices made at an
 * earlier opening do not carry over. The choice between a period and all notes only enables or
 * disables the two date pickers; cmdOK_Click reads the widgets at the moment OK is pressed and
 * passes them to the report as an ordered list of texts.
 */
#include "frmPromisoryNoteReport.h"

#include "accounts/AccountWindowKit.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/DatePicker.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/modStartup.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ar {

frmPromisoryNoteReport& frmPromisoryNoteReport::instance() {
    // The constructor is private, so the window can only be built by a member; the lambda counts
    // as one and hands that right to OneWindow.
    return OneWindow<frmPromisoryNoteReport>([] { return new frmPromisoryNoteReport; });
}

frmPromisoryNoteReport* frmPromisoryNoteReport::existing() { return WindowSlot<frmPromisoryNoteReport>().data(); }

frmPromisoryNoteReport::frmPromisoryNoteReport() {
    setObjectName(QStringLiteral("frmPromisoryNoteReport"));
    setWindowTitle(QStringLiteral("Promissory Note"));
    auto* layout = new QVBoxLayout(this);

    auto* sort = new QGroupBox(QStringLiteral("Sort Option"), this);
    auto* sortLayout = new QVBoxLayout(sort);
    optSorting[0] = new QRadioButton(QStringLiteral("Sort by Patient Name"), sort);
    optSorting[1] = new QRadioButton(QStringLiteral("Sort by Discharge Date"), sort);
    for (int i = 0; i < 2; ++i) {
        optSorting[size_t(i)]->setObjectName(QStringLiteral("optSorting_%1").arg(i));
        sortLayout->addWidget(optSorting[size_t(i)]);
    }
    layout->addWidget(sort);

    auto* period = new QGridLayout;
    // Qt makes radio buttons exclusive among those that share a parent. This plain widget gives
    // the period options a parent of their own, so choosing one does not clear the sort order.
    auto* options = new QWidget(this);
    auto* optionLayout = new QHBoxLayout(options);
    optionLayout->setContentsMargins(0, 0, 0, 0);
    optReportOption[1] = new QRadioButton(QStringLiteral("By Period"), options);
    optReportOption[0] = new QRadioButton(QStringLiteral("All"), options);
    // Runs 1, 0 so that "By Period" stands left of "All" while each index keeps its meaning.
    for (int i : {1, 0}) {
        optReportOption[size_t(i)]->setObjectName(QStringLiteral("optReportOption_%1").arg(i));
        optionLayout->addWidget(optReportOption[size_t(i)]);
        // A change of choice toggles both buttons, so the handler runs twice; it only reads the
        // state, and the second run gives the same result.
        connect(optReportOption[size_t(i)], &QRadioButton::toggled, this, [this] { optReportOption_Click(); });
    }
    period->addWidget(options, 0, 0, 1, 3);
    for (int i = 0; i < 2; ++i) {
        dtpPeriod[size_t(i)] = NewDatePicker(this, QStringLiteral("dtpPeriod_%1").arg(i));
    }
    period->addWidget(dtpPeriod[0], 1, 0);
    period->addWidget(new QLabel(QStringLiteral("to")), 1, 1);
    period->addWidget(dtpPeriod[1], 1, 2);
    layout->addLayout(period);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&OK    "), QStringLiteral("&Cancel")});
    cmdOK = row[0];
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = row[1];
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });

    KeyRules keys;
    keys.enterMovesOn = true;
    for (QDateEdit* date : dtpPeriod) InstallKeyFilter(date, keys);
}

void frmPromisoryNoteReport::Show() {
    Form_Load();
    ui().showChild(this);
}

void frmPromisoryNoteReport::Form_Load() {
    // Read once, so both pickers get the same day even around midnight.
    const QDate today = vb::Date();
    for (QDateEdit* date : dtpPeriod) date->setDate(today);
    optSorting[0]->setChecked(true);
    optReportOption[1]->setChecked(true);
    // toggled fires only on a change. When By Period was already chosen at the last opening
    // nothing fires, so the pickers are set by this direct call.
    optReportOption_Click();
}

void frmPromisoryNoteReport::optReportOption_Click() {
    const bool byPeriod = optReportOption[1]->isChecked();
    for (QDateEdit* date : dtpPeriod) date->setEnabled(byPeriod);
}

void frmPromisoryNoteReport::cmdOK_Click() {
    // Each way out below, refusal, success or error, has to turn the hourglass off again.
    ui().setHourglass(true);
    const bool all = optReportOption[0]->isChecked();
    // The two dates go to the report in either mode, so they are to be in order in either.
    if (dtpPeriod[0]->date().toString(QStringLiteral("yyyy/MM/dd")) > dtpPeriod[1]->date().toString(QStringLiteral("yyyy/MM/dd"))) {
        // The texts compare year first, so their order is the order of the dates: 2023/12/31 comes
        // before 2024/01/01, which month-first texts would reverse. Equal dates pass, giving a
        // period of one day.
        ui().MsgBox(QStringLiteral("Invalid Report Period..."), vbOKOnly);
        ui().setHourglass(false);
        return;
    }
    const QString file = gReportFolder + "\\ListOfPromisory.rpt";
    try {
        // The report takes these values by place: from, to, sort letter, address, all or not.
        // Changing the order changes their meaning.
        OpenReportFile(file, {dtpPeriod[0]->date().toString(QStringLiteral("MM/dd/yyyy")),
                              dtpPeriod[1]->date().toString(QStringLiteral("MM/dd/yyyy")),
                              optSorting[0]->isChecked() ? QStringLiteral("P") : QStringLiteral("D"), gAddress1,
                              all ? QStringLiteral("Y") : QStringLiteral("N")});
        // Reached only once the report has opened; if opening throws, the window stays with its
        // choices.
        close();
        ui().setHourglass(false);
        if (gClientName == QLatin1String("QTN")) OfferDocumentsFolderExport(file);
        ShowReport(false, QString(), false, true);
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

}  // namespace ar
