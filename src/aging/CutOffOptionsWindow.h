#pragma once
// What the company receivable aging and the receivable movement windows share: the hint
// across the top, the frames "Report Type" (Summary, Detailed), "Cut-Off Date" (Start, End)
// and "Print Options" (Debit, Credit, Include PF), the buttons "&OK" and "E&xit", and a
// loading that runs each time the window opens. A window adds its own account frame between
// the hint and the option frames.
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace ar {

class CutOffOptionsWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* lblHint = nullptr;
    QRadioButton* optSummary = nullptr;
    QRadioButton* optDetailed = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QGroupBox* fraPrintOptions = nullptr;
    QCheckBox* chkDebit = nullptr;
    QCheckBox* chkCredit = nullptr;
    QCheckBox* chkProfFee = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    // `hintWords` begins the hint; the rest of it is the same in both windows.
    CutOffOptionsWindow(const QString& name, const QString& caption, const QString& hintWords);
    // The row of the three option frames, then the buttons; answers "&OK" named `okName`.
    QPushButton* addOptionFramesAndButtons(const QString& okName);
    // The window's state of a new opening.
    virtual void Form_Load() = 0;

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    QVBoxLayout* m_layout = nullptr;

private:
    bool m_loaded = false;
};

}  // namespace ar
