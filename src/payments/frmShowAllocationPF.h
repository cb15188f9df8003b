#pragma once
// "List of Deposits": the discharged admissions of patients found by last name that have a
// deposit left, with their professional fees, deposit balance and hospital bill. The row
// chosen (at once the first one a search finds) opens the application of the deposit to
// the doctors' fees, frmApplyPF. The list empties itself each time the window becomes
// active again.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace ar {

class frmShowAllocationPF : public QDialog {
    Q_OBJECT

public:
    static frmShowAllocationPF& instance();
    static frmShowAllocationPF* existing();

    QString FormType() const { return m_formType; }
    void FormType(const QString& value) { m_formType = value; }

    // The list emptied and disabled, as each activation leaves it.
    void Activate();
    // Runs the search; false when it failed (its text was shown).
    bool LoadData();
    // The search command: lists the matches and opens the first.
    void cmdFind_Click();
    // Opens the application window for the selected row, or says why not.
    void OpenSelected();
    void SortBy(int column);

    QLineEdit* txtORNum = nullptr;
    QPushButton* cmdFind = nullptr;  // index 1 of its family, the only one
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;
    QTreeWidget* lvwLookUp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmShowAllocationPF();
    void setColumns();

    QString m_formType;
    bool m_loaded = false;
    bool m_descending = true;
};

}  // namespace ar
