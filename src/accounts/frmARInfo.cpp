#include "frmARInfo.h"

#include "AccountWindowKit.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/modStartup.h"
#include "shell/TextBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

frmARInfo& frmARInfo::instance() {
    return OneWindow<frmARInfo>([] { return new frmARInfo; });
}

frmARInfo* frmARInfo::existing() { return WindowSlot<frmARInfo>().data(); }

frmARInfo::frmARInfo() {
    setObjectName(QStringLiteral("frmARInfo"));
    setWindowTitle(QStringLiteral("Accounts Receivable Information"));
    auto* layout = new QVBoxLayout(this);

    lblTitle = NewTitleLabel(QStringLiteral("Accounts Receivable Information"), this);
    layout->addWidget(lblTitle);

    auto* frame = new QGroupBox(QStringLiteral("Credit and Collection Officer"), this);
    frame->setObjectName(QStringLiteral("fraOfficer"));
    auto* grid = new QGridLayout(frame);
    txtHead = NewLineEdit(frame, QStringLiteral("txtHead"));
    txtTitle = NewLineEdit(frame, QStringLiteral("txtTitle"));
    LimitToColumn(txtHead, QStringLiteral("Billing..tbVelkARInfo"), QStringLiteral("CollectionHead"));
    LimitToColumn(txtTitle, QStringLiteral("Billing..tbVelkARInfo"), QStringLiteral("Title"));
    AddLabelledField(grid, 0, 0, QStringLiteral("Head"), txtHead);
    AddLabelledField(grid, 1, 0, QStringLiteral("Title"), txtTitle);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    cmdOptions = AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("&Save"), QStringLiteral("&Cancel")});
    for (QPushButton* b : cmdOptions) {
        b->setFlat(true);
        b->setAutoDefault(false);
    }
    layout->addLayout(buttons);

    KeyRules rules;
    rules.enterMovesOn = true;
    rules.refuseApostrophe = true;
    InstallKeyFilter(this, rules);
    // Save and Cancel are the only ways out: Esc closes nothing here.
    SetEscLeaves(this, EscLeaves::Not);

    connect(cmdOptions[0], &QPushButton::clicked, this, [this] { save(); });
    connect(cmdOptions[1], &QPushButton::clicked, this, [this] { reject(); });
}

void frmARInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) Form_Load();
}

void frmARInfo::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmARInfo::Form_Load() {
    txtHead->clear();
    txtTitle->clear();
    try {
        LoadHeadInfo();
    } catch (const std::exception& e) {
        // An office without its signatory row yet opens empty, so that it can be entered.
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return;
    }
    txtHead->setText(gCollectionHead);
    txtTitle->setText(gCollectionHeadTitle);
}

void frmARInfo::save() {
    // A pasted apostrophe passes the key filter: the values are escaped.
    const QString sql = "Billing..sp_VELK_UpdateVELKInfo '" + EscapeQuotes(txtHead->text().trimmed()) + "', '" +
                        EscapeQuotes(txtTitle->text().trimmed()) + "'";
    try {
        SQLConnection()->Execute(sql);
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e));
        return;
    }
    ui().MsgBox(QStringLiteral("Data Successfully Save!"), vbInformation);
    accept();
}

}  // namespace ar
