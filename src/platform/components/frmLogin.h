#pragma once
// The current-user component's sign-in dialog.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ar {

class clsCurrentUser;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(clsCurrentUser& user, QWidget* parent = nullptr);

    QLineEdit* txtUserId;
    QLineEdit* txtPassword;
    QLineEdit* txtServer;          // data folder or ODBC connection string
    QLineEdit* txtServerPassword;  // for an ODBC string without a password of its own
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // The server box's text of this user's last sign-in (never a password); empty when none.
    static QString LastServer();

public slots:
    void accept() override;

private:
    clsCurrentUser& m_user;
};

}  // namespace ar
