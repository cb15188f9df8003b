#pragma once
// The stand-by window: it locks the program until a user signs in again. A successful
// sign-in makes that user, with the connection of the sign-in, the current user of the
// whole program; a refused or cancelled one leaves the window where it is.
#include <QDialog>

class QLabel;
class QPushButton;

namespace ar {

class frmStandBy : public QDialog {
    Q_OBJECT
public:
    // The one window of the run, created on first use.
    static frmStandBy& instance();
    static frmStandBy* existing();

    QLabel* vkLabel1 = nullptr;
    QLabel* vkLabel2 = nullptr;
    QPushButton* cmdOK = nullptr;

    // The window ends only with a sign-in: Esc and the close box leave it open.
    void done(int result) override;

    // Whether windows other than the main window and its patient search list are open.
    bool windowsOpen() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    frmStandBy();
    void cmdOK_Click();

    bool m_unlocked = false;
};

}  // namespace ar
