#pragma once
// What the employee-patient report windows share: a report run (file, values, subreport,
// caption, whether the window closes before the viewer) and its printing, and the window of
// the two reports by business classification ("All Employees" or "Specific
// Classification", the classification pair with its find button, the period pickers).
#include <QDialog>
#include <QList>
#include <QString>
#include <QVariantList>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace ar {

class FocusLeaveChecks;

// One report of a window, as its option and mode choose it.
struct EmployeeReportRun {
    QString file;           // in the report folder
    QVariantList values;    // the report's parameter values in order
    QString subreport;      // a subreport given the first `subreportValues` values, or none
    int subreportValues = 0;
    QString caption;        // of the viewer
    bool closesWindow = false;  // the window closes once the report is open, before the viewer
};

// Opens the run's report file with its values (and its subreport's), closes `window` when
// the run says so, and previews the report in the modal viewer. A failure is shown and
// leaves the window as it was.
void PrintEmployeeReport(QDialog* window, const EmployeeReportRun& run);

// "All Employees" / "Specific Classification" with the classification pair: the base of the
// employees' receivable and payments windows.
class ClassReportWindow : public QDialog {
    Q_OBJECT
public:
    QList<QRadioButton*> optOptions;  // 0 All Employees, 1 Specific Classification
    QList<QLineEdit*> txtClass;       // 0 code, 1 classification name
    QPushButton* cmdFind = nullptr;
    QList<QDateEdit*> dtpPeriod;
    QList<QPushButton*> cmdOptions;   // 0 OK, 1 Cancel

    // The classification check run when the focus leaves the code box.
    bool ClassCheck();
    // 0 prints, 1 closes.
    void cmdOptions_Click(int Index);

    // The classification name a report is given: the name box's text, for "All Employees"
    // too, where it may hold a classification chosen before the option changed.
    QString ClassNameValue() const;

protected:
    // The window under `name` and `title`, with `pickers` period pickers labelled "Report
    // Period"; subclasses add their own controls to `body` before the buttons.
    ClassReportWindow(const QString& name, const QString& title, int pickers);
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    // The design state; subclasses reset their own controls after it.
    virtual void Form_Load();
    // The report the window prints now.
    virtual EmployeeReportRun Run() const = 0;
    void optionClicked();

    QVBoxLayout* body = nullptr;
    FocusLeaveChecks* m_checks = nullptr;

private:
    bool m_loaded = false;
};

}  // namespace ar
