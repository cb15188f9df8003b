#pragma once
// "Update Lumpsum Payment": changes the amount of one official receipt. The OR number
// typed is read and its amount shown; the new amount typed over it is written by OK, but
// only for the receipt read and only when it is a number. Shown modally from the main
// window; it takes nothing and hands nothing back.
#include "accounts/AccountWindowKit.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class frmUpdateLumpsum : public QDialog {
    Q_OBJECT

public:
    static frmUpdateLumpsum& instance();
    static frmUpdateLumpsum* existing();

    // Leaving the OR number: reads the receipt; false, after saying so, when there is none.
    bool RefNumLeft();
    // "&OK": writes the amount of the receipt read and closes.
    void OK();
    // The amount as written: the number the box holds, with its leading blank (" 7.5").
    QString AmountArgument() const;

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtRefNum = nullptr;
    QLineEdit* txtAmount = nullptr;
    std::array<QPushButton*, 2> optOptions{};  // "&OK       ", "&Cancel  "

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmUpdateLumpsum();
    bool boxLeft(QWidget* box);

    QString m_readRefNum;  // the receipt whose amount the box shows
    SaveAwareLeaveChecks m_boxChecks{[this](QWidget* box) { return boxLeft(box); }};
};

}  // namespace ar
