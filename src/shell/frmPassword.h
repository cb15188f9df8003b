#pragma once
// "Password Entry": the gate of the package modification. The modify password is a setting
// of the workstation (section "Package", key "ModifyPassword"); the typed text is upper-cased
// and compared untrimmed, then dropped: it is never shown, logged or kept. The outcome is
// gPasswordAccepted, false from every showing until the password matches.
#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace ar {

class frmPassword : public QDialog {
    Q_OBJECT
public:
    // The one window of the run, created on first use.
    static frmPassword& instance();
    static frmPassword* existing();

    // Run after the password was accepted and the window closed: the package window makes
    // its note visible. Set once by the folder that owns that window.
    static void SetAcceptedHandler(std::function<void()> handler);

    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmPassword();
};

// Where the package modification password is kept: the program's settings, section and key.
inline constexpr const char* kPackagePasswordSection = "Package";
inline constexpr const char* kPackagePasswordKey = "ModifyPassword";
// Whether the typed text, upper-cased and not trimmed, is the package modification password.
bool IsPackagePassword(const QString& typed);

}  // namespace ar
