#pragma once
// "Special Procedures / Materials Specification": lists the charges of an admission or
// visit that need a written specification, lets the user pick one and saves the text typed
// for it. The transaction entry window sets AdmissionNumber and shows it modally.
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ar {

class FocusLeaveChecks;

class frmSpecialProcedures : public QDialog {
    Q_OBJECT
public:
    static frmSpecialProcedures& instance();
    static frmSpecialProcedures* existing();

    QString AdmissionNumber() const { return m_admissionNumber; }
    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }

    // Loads the list for AdmissionNumber and shows the window until it closes.
    void ShowModal();
    void Form_Load();
    // A click on flex row `row` (1 or more) copies the charge into the frame.
    void mshList_Click(int row);
    // The specification box's check on leaving it: a blank text is refused.
    bool txtSpecification_Validate();
    void cmdSave_Click();

    QTableWidget* mshList = nullptr;
    QGroupBox* frameItem = nullptr;
    QLabel* lblRevenueID = nullptr;
    QLabel* lblRevenueName = nullptr;
    QLabel* lblRefNum = nullptr;  // its "Tag" property keeps the request number
    QLabel* lblTransdate = nullptr;
    QLabel* lblQuantity = nullptr;
    QLabel* lblAmount = nullptr;
    QLabel* lblUserID = nullptr;
    QLineEdit* txtSpecification = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmSpecialProcedures();
    void layOutList();
    void loadList();
    void clearFrame();

    QString m_admissionNumber;
    FocusLeaveChecks* m_checks = nullptr;
};

}  // namespace ar
