#pragma once
// The pickers with a search box over a list of their caller's rows, and OK and Cancel
// buttons: the general picker and the patient picker of payroll deduction. Each window
// builds and lays out its other controls; this keeps what callers write and read, and the keys
// of the search box: Down moves to the list while the list's frame is enabled, Enter
// confirms while OK is enabled, and any other key marks the text as typed. Esc does not
// cancel.
#include "PickerWindow.h"

#include <QString>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace ar {

class SearchListWindow : public PickerWindow, public PickerRequest {
    Q_OBJECT

public:
    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLabel* lblHospital = nullptr;
    QLineEdit* txtSearchStr = nullptr;
    QGroupBox* fraDispWinFrame = nullptr;
    QTreeWidget* lvwDispWindow = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    SearchListWindow() = default;

    // Ends the building of the window's controls: puts OK and Cancel at the right of
    // `bottom`, the window's last line, and adds the line to `layout`; connects OK, Cancel
    // and the search box's changes; lets Enter and a double-click on the list pick; makes
    // every control report its keys to the window first; and the search box types capitals.
    void FinishControls(QVBoxLayout* layout, QHBoxLayout* bottom);

    bool PreviewKey(QObject* target, QKeyEvent* key) override;
    void Pick() override { cmdSelect_Click(); }
    void Cancel() override { cmdCancel_Click(); }
    bool eventFilter(QObject* watched, QEvent* e) override;

    // OK: the window takes the current row.
    virtual void cmdSelect_Click() = 0;
    void cmdCancel_Click();
    // The search box's text changed.
    virtual void txtSearchStr_Change() = 0;

    bool m_typed = false;
};

}  // namespace ar
