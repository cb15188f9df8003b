#include "SearchListWindow.h"

#include "shell/ModKeys.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ar {

void SearchListWindow::FinishControls(QVBoxLayout* layout, QHBoxLayout* bottom) {
    cmdSelect = new QPushButton(QStringLiteral("&OK"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    bottom->addStretch();
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdCancel);
    layout->addLayout(bottom);

    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(txtSearchStr, &QLineEdit::textChanged, this, [this] { txtSearchStr_Change(); });

    SetList(lvwDispWindow);
    InstallKeyPreview();
    SetEscLeaves(this, EscLeaves::Not);
    KeyRules upperCase;
    upperCase.upperCase = true;
    InstallKeyFilter(txtSearchStr, upperCase);
}

void SearchListWindow::cmdCancel_Click() {
    m_valid = false;
    Unload();
}

bool SearchListWindow::PreviewKey(QObject* target, QKeyEvent* key) {
    // OK and Cancel are the only ways out: Esc leaves nothing, wherever the focus is.
    if (key->key() == Qt::Key_Escape) {
        if (target == txtSearchStr) m_typed = true;
        return true;
    }
    if (target == txtSearchStr) {
        switch (key->key()) {
        case Qt::Key_Down:
            if (fraDispWinFrame->isEnabled()) lvwDispWindow->setFocus();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (cmdSelect->isEnabled()) cmdSelect_Click();
            return true;
        default:
            m_typed = true;
            return false;
        }
    }
    return PickerWindow::PreviewKey(target, key);
}

bool SearchListWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == txtSearchStr && e->type() == QEvent::FocusIn) SelectAllText(txtSearchStr);
    return PickerWindow::eventFilter(watched, e);
}

}  // namespace ar
