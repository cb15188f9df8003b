#pragma once
// "OR Data Correction Entry": corrects the collector, the paying account and the date of
// one official receipt. The OR number typed is read; the user changes what is wrong and
// saves, which writes the four values through one procedure in a transaction. Every box
// is checked again before the save, so nothing unchecked is written. Shown modally from
// the main window; it takes nothing and hands nothing back.
#include "accounts/AccountWindowKit.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class MaskedDateEdit;

class frmORDataCorrection : public QDialog {
    Q_OBJECT

public:
    static frmORDataCorrection& instance();
    static frmORDataCorrection* existing();

    // The checks run when the focus leaves a box, and by Save; each refuses with its message
    // and answers false.
    bool ORNumberLeft();
    bool CollectorLeft();
    bool AccountLeft();
    bool ORDateLeft();

    // "&Save": every check, then the update in a transaction; the window closes on success.
    void Save();
    // "&Cancel": asks before closing.
    void CancelEntry();

    // The update as sent for the values the boxes hold.
    QString UpdateStatement() const;

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtORNum = nullptr;
    std::array<QLineEdit*, 2> txtCollector{};  // code, name
    std::array<QLineEdit*, 2> txtAccount{};    // code, company name
    std::array<QPushButton*, 3> cmdBuild{};    // 0 collector, 2 account (1 is not used)
    MaskedDateEdit* txtORDate = nullptr;
    std::array<QPushButton*, 2> optOptions{};  // "&Save   ", "&Cancel  "

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmORDataCorrection();
    // Reads the receipt into the boxes; true when it exists. A failing read shows its text.
    bool LoadReceipt(const QString& orNumber);
    bool boxLeft(QWidget* box);

    bool m_opened = false;
    QString m_readORNumber;  // the OR number whose receipt the boxes show
    SaveAwareLeaveChecks m_boxChecks{[this](QWidget* box) { return boxLeft(box); }};
};

}  // namespace ar
