#include "frmReprintSlip.h"

#include "accounts/AccountWindowKit.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ar {

frmReprintSlip& frmReprintSlip::instance() {
    return OneWindow<frmReprintSlip>([] { return new frmReprintSlip; });
}

frmReprintSlip* frmReprintSlip::existing() { return WindowSlot<frmReprintSlip>().data(); }

frmReprintSlip::frmReprintSlip() {
    setObjectName(QStringLiteral("frmReprintSlip"));
    setWindowTitle(QStringLiteral("Charge Slip Reprinting"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewHeadingLabel(QStringLiteral("Charge Slip Reprinting")));
    layout->addWidget(new QLabel(QStringLiteral("Enter Reference Number  or <ESC>/Cancel to exit"), this));
    auto* grid = new QGridLayout;
    txtRefNum = NewLineEdit(this, QStringLiteral("txtRefNum"));
    AddLabelledField(grid, 0, 0, QStringLiteral("Reference #: "), txtRefNum);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    optOptions = AddButtonRow(buttons, this, QStringLiteral("optOptions"), {QStringLiteral("&OK"), QStringLiteral("&Cancel")});
    layout->addLayout(buttons);
    for (int i = 0; i < optOptions.size(); ++i) {
        optOptions[i]->setAutoDefault(false);
        connect(optOptions[i], &QPushButton::clicked, this, [this, i] { optOptions_Click(i); });
    }
    // The label names Esc, so Esc closes the window as Cancel does; no other key is the
    // window's.
    KeyRules keys;
    keys.esc = EscLeaves::AtOnce;
    InstallKeyFilter(this, keys);
}

void frmReprintSlip::ShowModal() {
    // Each opening asks for a number afresh.
    txtRefNum->clear();
    txtRefNum->setFocus();
    ui().showModal(this);
}

bool frmReprintSlip::SlipExists(const QString& refNum) {
    // The slip is the lines the report prints, in-patient or out-patient ones: charges, or
    // the credit of a points redemption, which takes a slip number of its own.
    for (const char* table : {"Billing..tbBillDailyBill", "Billing..tbBillOPDailyOut"}) {
        Recordset rs = SQLConnection()->Execute(QStringLiteral("Select Top 1 RefNum From ") + QLatin1String(table) +
                                                " Where RefNum = '" + EscapeQuotes(refNum) + "' And DrCr In ('D', 'C')");
        if (!rs.Eof()) return true;
    }
    return false;
}

void frmReprintSlip::optOptions_Click(int index) {
    if (index != 0) {
        close();
        return;
    }
    try {
        HourglassGuard hourglass;
        // A number that is no slip would print an empty one.
        if (!SlipExists(txtRefNum->text())) {
            ui().setHourglass(false);
            ui().MsgBox("Charge slip " + vb::Trim(txtRefNum->text()) + " was not found.", vbInformation, QStringLiteral("Charge Slip"));
            txtRefNum->setFocus();
            txtRefNum->selectAll();
            return;
        }
        // The number goes to the report exactly as typed.
        OpenReportFile(gReportFolder + "/ChargeSlip.rpt", {txtRefNum->text(), gAddress1});
        ui().setHourglass(false);
        ShowReport(false, QStringLiteral("Charge Slip"), false, true);
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Error"));
    }
}

}  // namespace ar
