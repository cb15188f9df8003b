#pragma once
// "List of Lumpsum Payments": the report of the official receipts of paying accounts, with
// balances by date, OR number or company, or all by date, in ascending or descending
// order. OK opens the report, closes the window and shows the report in the modal viewer;
// a report that cannot be opened is told and the window stays. Shown modally through
// OpenListOfLumpsumPayments; it takes nothing and hands nothing back.
#include <QDialog>
#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ar {

class frmListOfLumpsumPayments : public QDialog {
    Q_OBJECT

public:
    static frmListOfLumpsumPayments& instance();
    static frmListOfLumpsumPayments* existing();

    // The letters passed to the report: the report type ("D", "O", "C" or "A") and the
    // order ("A" ascending, "D" descending).
    QString ReportTypeLetter() const;
    QString ReportOrderLetter() const;
    // "&OK": opens the report with the two letters and the hospital's address, closes the
    // window and shows the report.
    void OK();

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 4> optOption{};
    std::array<QRadioButton*, 2> OptReportOrder{};
    std::array<QPushButton*, 2> optOptions{};  // "&OK    ", "&Cancel"

protected:
    void showEvent(QShowEvent* event) override;

private:
    frmListOfLumpsumPayments();
};

// Shows the window modally. Nothing calls it: no command of the main window leads to the
// list of lump-sum payments.
void OpenListOfLumpsumPayments();

}  // namespace ar
