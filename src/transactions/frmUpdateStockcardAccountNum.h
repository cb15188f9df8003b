#pragma once
// "Update Account Charged in Pharmacy/CSR": moves a charge slip issued by the pharmacy or
// the central supply room to another paying account. Shown without waiting, with nothing
// handed over; it stays open for the next slip until Cancel or Esc.
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace ar {

class FocusLeaveChecks;

class frmUpdateStockcardAccountNum : public QWidget {
    Q_OBJECT
public:
    static frmUpdateStockcardAccountNum& instance();
    static frmUpdateStockcardAccountNum* existing();

    // Shows the window without waiting.
    void Show();
    // Looks the slip of the trimmed reference number up and shows its present account.
    void LoadChargeslipAccount();
    // Empties the five boxes.
    void ClearAll();
    // The new account code's check on leaving either of its boxes.
    bool txtAccount_Validate();
    void cmdBuild_Click();
    void cmdOK_Click();

    QLineEdit* txtRefNum = nullptr;
    QLineEdit* txtCurrentAccount = nullptr;
    QLineEdit* txtCurrentAccountName = nullptr;
    QList<QLineEdit*> txtAccount;      // 0 the new code, 1 its name
    QMap<int, QPushButton*> cmdBuild;  // 2 the company look-up
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmUpdateStockcardAccountNum();

    // The trimmed reference number whose slip was found last; a save needs it on screen.
    QString m_loadedRefNum;
    QString m_stamp;  // where the slip stood when it was looked up, handed to the move
    FocusLeaveChecks* m_checks = nullptr;
};

}  // namespace ar
