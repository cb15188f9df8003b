#pragma once
// "Promissory Note": the list of promissory notes of a period or of all of them, sorted by
// patient name or by discharge date ("ListOfPromisory.rpt"). The main window shows it
// without waiting; at site QTN the report may be exported to the documents folder first.
#include <QWidget>

#include <array>

class QDateEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class frmPromisoryNoteReport : public QWidget {
    Q_OBJECT
public:
    static frmPromisoryNoteReport& instance();
    static frmPromisoryNoteReport* existing();

    // Shows the window beside the others, its options as a new opening has them.
    void Show();

    std::array<QRadioButton*, 2> optSorting{};       // 0 by patient name, 1 by discharge date
    std::array<QRadioButton*, 2> optReportOption{};  // 0 all, 1 by period
    std::array<QDateEdit*, 2> dtpPeriod{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();

private:
    frmPromisoryNoteReport();
    void Form_Load();
    void optReportOption_Click();
};

}  // namespace ar
