#pragma once
// The credit and collection report figures per account: beginning balance, receivables and
// collections as the server has them, with the ending balance computed from them. The list
// is read at each load; a double-click opens the item window, which changes nothing. No
// command of the program opens this window.
#include <QDialog>
#include <QString>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace ar {

// An amount of the list: "###,###,###,###,##0.00".
QString CreditAndCollectionAmount(double amount);

class frmUploadCCReport : public QDialog {
    Q_OBJECT
public:
    static frmUploadCCReport& instance();
    static frmUploadCCReport* existing();

    // Reads the list again from the server.
    void Form_Load();
    // "Display Saved Data": the busy animation plays; nothing is read.
    void cmdGetData_Click();

    QTreeWidget* lvwMain = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QCheckBox* chkStep1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QWidget* picLoading = nullptr;
    QProgressBar* aniLoading = nullptr;
    QPushButton* cmdReload = nullptr;
    QPushButton* cmdGetData = nullptr;
    QPushButton* cmdPost = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    frmUploadCCReport();
};

// The entry window of one report item: four labelled boxes and no code of its own.
class frmUpdateCCReportItem : public QDialog {
    Q_OBJECT
public:
    static frmUpdateCCReportItem& instance();
    static frmUpdateCCReportItem* existing();

    QLineEdit* Text3 = nullptr;  // Account
    QLineEdit* txtBeginningBalance = nullptr;
    QLineEdit* Text1 = nullptr;  // A/R
    QLineEdit* Text2 = nullptr;  // Collection

private:
    frmUpdateCCReportItem();
};

}  // namespace ar
