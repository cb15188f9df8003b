#include "frmARSearcher.h"

#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/Twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

frmARSearcher& frmARSearcher::instance() {
    static frmARSearcher* window = new frmARSearcher();
    return *window;
}

frmARSearcher::frmARSearcher() : GridPickerWindow(QStringLiteral("frmARSearcher"), QStringLiteral("&Select")) {
    // A sizable border with minimise, maximise and close boxes.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(TwipsToPixels(7500), TwipsToPixels(6500));

    auto* layout = new QVBoxLayout(this);
    lblTitle = AddTitledHeading(layout, QString());

    auto* frameLayout = new QVBoxLayout(fraDispWinFrame);
    frameLayout->addWidget(grdDispWindow);
    layout->addWidget(fraDispWinFrame, 1);
    layout->addWidget(txtSearchStr);

    auto* buttons = new QHBoxLayout();
    cmdSelect->setFlat(true);
    cmdCancel->setFlat(true);
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    InstallKeyPreview();
    KeyRules rules;
    rules.refuseApostrophe = true;
    rules.upperCase = true;
    InstallKeyFilter(txtSearchStr, rules);
}

void frmARSearcher::Form_Load() {
    GridPickerWindow::Form_Load();
    {
        // The text the clerk typed is the search shown, so that it can be corrected here.
        const QSignalBlocker block(txtSearchStr);
        txtSearchStr->setText(m_criteria);
        txtSearchStr->selectAll();
    }
    FillGrid(m_criteria);
    lblHospital->setText(gCompany);
    setWindowTitle(m_searchCaption);
    lblSTitle->setText(m_searchCaption);
    lblTitle->setText(m_searchCaption);
    SetCurrentRow(1);
    SetColumnWidths({200, 4150, 2000});
    // Centred on the window that opened it.
    if (QWidget* owner = ui().mainWindow()) move(owner->geometry().center() - rect().center());
}

void frmARSearcher::ResetControls() {
    GridPickerWindow::ResetControls();
    lblTitle->clear();
}

int frmARSearcher::TopVisibleRow() const {
    if (DataRows() == 0) return 0;
    const int top = grdDispWindow->rowAt(0);
    return top < 0 ? 1 : top + 1;
}

bool frmARSearcher::PreviewKey(QObject* target, QKeyEvent* key) {
    if (target == txtSearchStr) {
        switch (key->key()) {
        case Qt::Key_Down:
            SetCurrentRow(TopVisibleRow(), grdDispWindow->currentColumn() > 0 ? grdDispWindow->currentColumn() : 1);
            grdDispWindow->setFocus();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (DataRows() > 0) {
                SetCurrentRow(TopVisibleRow());
                Pick();
            } else {
                focusNextChild();
            }
            return true;
        default:
            break;
        }
    }
    return GridPickerWindow::PreviewKey(target, key);
}

void frmARSearcher::SearchTextTyped(const QString& text) { FillGrid(text.trimmed()); }

void frmARSearcher::Choose(int row) {
    m_resultCode = GridText(row, 2);
    m_description = GridText(row, 1);
    m_code = GridText(row, 3);
}

}  // namespace ar
