#pragma once
// "Salary Deduction (Professional Fee)": the doctors still owed a fee on one admission, with
// how much of each fee is deducted from the employee's salary. It opens on the deductions
// already recorded for the admission; Save records every change on the server for the
// signed-in user (0 withdrawing one), in one transaction, and hands the admission's total
// back to the salary-deduction list, whose Save posts them.
#include "platform/vb/Currency.h"

#include <QDialog>
#include <QHash>
#include <QString>

class QLabel;
class QPushButton;

namespace ar {

class ctlGrid;

class frmSalaryDeductionMD : public QDialog {
    Q_OBJECT
public:
    enum Column { ColHidden = 0, ColDoctorID = 1, ColDoctorName = 2, ColBalance = 3, ColDeduction = 4, ColCount = 5 };
    static constexpr int kEmptyRows = 4;

    static frmSalaryDeductionMD& instance();
    static frmSalaryDeductionMD* existing();

    // The admission the dialog is opened for; read when it loads.
    void IDNum(const QString& value) { m_idNum = value; }
    const QString& IDNum() const { return m_idNum; }
    // The caller's patient name, shown in lblPxName.
    void PatientName(const QString& name);
    // Whether the last opening ended with a Save that recorded the deductions.
    bool Saved() const { return m_saved; }

    // Five columns, the titles and four empty rows.
    void InitGrid();
    // The doctors owed a fee on the admission, each with the deduction recorded for it (0
    // when none).
    void LoadList();
    // The total of the Deduction column, shown in lblTotalDeduction and answered.
    Currency GetTotalDeduction();
    void cmdSave_Click();
    void cmdCancel_Click();

    QLabel* lblIDNum = nullptr;
    QLabel* lblPxName = nullptr;
    ctlGrid* grdProf = nullptr;
    QLabel* lblTotalDeduction = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmSalaryDeductionMD();
    void Form_Load();

    QString m_idNum;
    // The deduction on record per doctor when the dialog loaded.
    QHash<QString, Currency> m_recorded;
    bool m_saved = false;
    bool m_loaded = false;
};

}  // namespace ar
