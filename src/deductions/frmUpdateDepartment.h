#pragma once
// "Update Employees' Department": records the department of an employee's account. The
// account and the department are each a code box with the box of what its look-up found;
// Save hands both codes to the server once both are confirmed. Maintenance > Build File >
// Update Employee's Department shows it modally.
#include <QDialog>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace ar {

class FocusLeaveChecks;
class clsSearchDepartment;

class frmUpdateDepartment : public QDialog {
    Q_OBJECT
public:
    static frmUpdateDepartment& instance();
    ~frmUpdateDepartment() override;

    QList<QLineEdit*> txtAccount;      // 0 account code, 1 account name
    QPushButton* cmdAccount = nullptr;
    QList<QLineEdit*> txtDepartment;   // 0 department code, 1 description
    QPushButton* cmdDepartment = nullptr;
    QList<QPushButton*> optOptions;    // 0 Save, 1 Cancel

    // The checks run when the focus leaves a box of either pair: false, both boxes emptied,
    // when the code is refused.
    bool AccountCheck();
    bool DepartmentCheck();
    void optOptions_Click(int Index);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmUpdateDepartment();
    void Form_Load();
    void Save();

    FocusLeaveChecks* m_checks = nullptr;
    std::unique_ptr<clsSearchDepartment> m_department;
    bool m_loaded = false;
};

void mnuEmpDept_Click();

}  // namespace ar
