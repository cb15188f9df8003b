#pragma once
// "Charge Slip Reprinting": prints a charge slip again by its reference number. Shown
// modally with nothing handed over; it stays open for the next slip until Cancel or Esc.
#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

namespace ar {

class frmReprintSlip : public QDialog {
    Q_OBJECT
public:
    static frmReprintSlip& instance();
    static frmReprintSlip* existing();

    void ShowModal();
    // 0 prints the slip of the number as typed, 1 closes the window.
    void optOptions_Click(int index);

    // True when charge lines carry the reference number.
    static bool SlipExists(const QString& refNum);

    QLineEdit* txtRefNum = nullptr;
    QList<QPushButton*> optOptions;  // 0 OK, 1 Cancel

protected:

private:
    frmReprintSlip();
};

}  // namespace ar
