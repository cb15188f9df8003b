#pragma once
// The daily revenue (income) charges of a date range, in detail or in summary, for one
// revenue code or all of them, for in-patients, out-patients or both, and at site QTN as
// gross or net amounts. The window stays open after each report; Cancel closes it.
#include <QDialog>
#include <QString>
#include <QVariantList>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

// What decides the report file: net or gross, detailed or summary, and whether the OC
// layout applies (site QTN with the revenue code "OC").
struct DailyRevenueChoice {
    bool net = false;
    bool detailed = true;
    bool ocLayout = false;
};
// The report file (after the report folder) and the viewer caption of a choice.
QString DailyRevenueFile(const DailyRevenueChoice& choice);
QString DailyRevenueCaption(const DailyRevenueChoice& choice);

class frmIncomeReportDate : public QDialog {
    Q_OBJECT
public:
    static frmIncomeReportDate& instance();
    static frmIncomeReportDate* existing();

    // Public members, in their order.
    void GetPatientType(const QString& text);
    const QString& PatientType() const { return m_patientType; }
    void PatientType(const QString& value) { m_patientType = value; }
    const QString& ReportType() const { return m_reportType; }
    void ReportType(const QString& value) { m_reportType = value; }

    // The revenue-code look-up of the find button and of Enter in the code box.
    void LookUpRevenue();
    // The five values of a run and the choice of its file.
    QVariantList Values() const;
    DailyRevenueChoice Choice() const;

    QDateEdit* dtpReportDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    QComboBox* CmbPatientType = nullptr;
    std::array<QRadioButton*, 4> optButton{};  // 0 All, 1 Specific, 2 Summary, 3 Detailed
    std::array<QLineEdit*, 2> txtRevenue{};    // 0 code, 1 name
    std::array<QPushButton*, 1> cmdHelp{};
    QRadioButton* optNet = nullptr;
    QRadioButton* optGross = nullptr;
    QWidget* fraNetGross = nullptr;
    QCheckBox* chkWTax = nullptr;
    std::array<QPushButton*, 2> cmdOptions{};  // 0 OK, 1 Cancel

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmIncomeReportDate();
    void Form_Load();
    void revenueChoiceClicked();
    void cmdOptions_Click(int index);
    void run();

    QString m_patientType;
    QString m_reportType;
    bool m_loaded = false;
};

// The toolbar's revenue transactions: the window, modally.
void OpenRevenueTransactions();

}  // namespace ar
