#pragma once
// The doctors' referral-discount window: with "Summary" it prints the referral discounts of
// a date range; with "Detailed" it posts the range under the next referral document number
// (a header row filed with the counter in one transaction) and prints the document, or, for
// a range already posted, reprints or views it. Its menu opens the revocation window.
#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace ar {

class frmReportPeriodDocReferral : public QDialog {
    Q_OBJECT
public:
    static frmReportPeriodDocReferral& instance();
    static frmReportPeriodDocReferral* existing();

    // The opener's text, shown as the window's caption.
    // The caption, taken at once so that the window is shown wide enough for it.
    void ReportType(const QString& value) {
        m_reportType = value;
        setWindowTitle(value);
    }

    QGroupBox* fraRentals = nullptr;
    QRadioButton* optSummary = nullptr;
    QRadioButton* optDetailed = nullptr;
    QList<QLabel*> Label1;          // 0 " Start Date", 1 " End Date"
    QList<QDateEdit*> dtpPeriod;    // 0 start, 1 end
    QPushButton* cmdOkTrans = nullptr;
    QPushButton* cmdPostTrans = nullptr;
    QPushButton* cmdCancel = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* mnu = nullptr;
    QAction* mnuCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmReportPeriodDocReferral();
    void Form_Load();
    void showChoice();
    void cmdOkTrans_Click();
    void cmdPostTrans_Click();
    void mnuCancel_Click();
    // Files the header of a new document (and, after it, the counter's update) in one
    // transaction; a failure is rolled back and thrown with the server's message.
    void fileDocument(const QString& number, bool updateCounter);
    void showDetailed(const QString& number, const QString& mode, const QDate& from, const QDate& to);
    bool rangeHasDiscounts();
    // The referral discounts of the range typed that no posted document holds.
    int unpostedCount();

    QString m_reportType;
    bool m_loaded = false;
};

// The toolbar's command: the window for the doctors' referral discount, shown modally.
void OpenDoctorsReferralDiscount();

}  // namespace ar
