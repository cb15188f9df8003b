#pragma once
// "Company": the companies of the accounts file, with an incremental search by name (or by
// code), and the selected company's whole record in a read-only panel. The window changes
// nothing. Maintenance > Company Info shows it modally.
#include <QDialog>

#include <memory>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ar {

class ListSearch;

class frmCompanyBF : public QDialog {
    Q_OBJECT
public:
    static frmCompanyBF& instance();
    ~frmCompanyBF() override;

    QTableWidget* Grid1 = nullptr;
    QLineEdit* txtSearch = nullptr;
    QCheckBox* ChkCode = nullptr;
    QLabel* lblRecordNum = nullptr;
    QLabel* lblMode = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdCancel = nullptr;  // hidden

    QGroupBox* fraCompany = nullptr;  // "Company Information", always disabled
    QLineEdit* txtAccountNum = nullptr;
    QLineEdit* txtCompany = nullptr;
    QLineEdit* txtClassID = nullptr;
    QLineEdit* txtClass = nullptr;
    QLineEdit* txtStreet = nullptr;
    QLineEdit* txtBarangay = nullptr;
    QLineEdit* txtProvinceID = nullptr;
    QLineEdit* txtProvince = nullptr;
    QLineEdit* txtTin = nullptr;
    QLineEdit* txtVAT = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* txtFAX = nullptr;
    QLineEdit* txtCardCode = nullptr;
    QLineEdit* txtEmployeeID = nullptr;
    QLineEdit* txtContactPerson = nullptr;
    QLineEdit* txtPosition = nullptr;
    QLineEdit* txtOfficer = nullptr;
    QLineEdit* txtCreditLimit = nullptr;
    QLineEdit* txtDiscount = nullptr;
    QCheckBox* chkActive = nullptr;

    ListSearch& list() { return *m_list; }

    // The list of every company, bound afresh; the record counter for the current row.
    void Form_Activate();
    void ShowCompanyDetails();
    void ClearCompanyDetails();
    // The next company number of the build file; nothing calls it.
    qint16 GetNextCompanyID();
    // The focus into the search box when that is enabled; nothing calls it.
    void FocusCompanySearch();
    void cmdRefresh_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmCompanyBF();
    bool listKey(QKeyEvent* key);
    bool searchBoxKey(QKeyEvent* key);
    void setRecordLabel();

    std::unique_ptr<ListSearch> m_list;
    bool m_loaded = false;
};

void mnuCompanyInfo_Click();

}  // namespace ar
