#pragma once
// The parts the receivable report windows share: the title band of two overlaid labels, the
// cut-off frame of two date pickers that stop at the sign-in date, the "Report Options"
// frame with its scope buttons, account pair and "Certified by:" pair, the run and close
// buttons, the account's name and address read from the server, a percentage box read as a
// fraction and the site QTN export offer.
#include <QList>
#include <QString>

class QBoxLayout;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ar {

class FocusLeaveChecks;

// Two title labels lying one over the other, added to `layout`.
struct TitleBand {
    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    void setText(const QString& text) const;
};
TitleBand AddTitleBand(QWidget* window, QBoxLayout* layout, const QString& text);

// The frame "Cut Off Date" with "Beginning Date: " and "Ending Date: ".
struct CutOffFrame {
    QGroupBox* Frame1 = nullptr;
    QDateEdit* dtpBeginningDate = nullptr;
    QDateEdit* dtpEndingDate = nullptr;
    // Both pickers on the sign-in date, which is also the latest date they offer.
    void takeSignInDate() const;
    QString beginText() const;
    QString endText() const;
};
CutOffFrame AddCutOffFrame(QWidget* window, QBoxLayout* layout);

// The pickers on the sign-in date, which is also the latest date they offer.
void PickersOnSignInDate(std::initializer_list<QDateEdit*> pickers);

// The frame "Report Options": the scope buttons `optOption` (captions in order), the account
// code box with its find button and locked name box, "Certified by:" with the section-head
// code box, its find button and name box, and the hint line.
struct ReportOptionsFrame {
    QGroupBox* Frame2 = nullptr;
    QList<QRadioButton*> optOption;
    QList<QLineEdit*> txtAccount;    // 0 code, 1 name
    QPushButton* cmdFind = nullptr;
    QLabel* Lable1 = nullptr;        // "Certified by:"
    QList<QLineEdit*> txtCollector;  // 0 section-head code, 1 name
    QList<QPushButton*> cmdBuild;    // 0 find button of the section head
    QLabel* Label3 = nullptr;        // the hint
    // Both account boxes emptied.
    void clearAccount() const;
    // The account code box and its find button opened, the focus put into the box.
    void openAccount() const;
    // Both account boxes emptied, the code box and its find button closed; the box is not
    // left for its check, so nothing is looked up.
    void emptyAndCloseAccount(FocusLeaveChecks& checks) const;
    // The window's filter (`window`) sees the focus entering "Specific", the account boxes
    // and the section-head boxes; focusEntered is what it does then: "Specific" opens the
    // account box, an account box selects "Specific" (when it is enabled), a section-head
    // box selects the whole section-head code.
    void watchFocus(QObject* window) const;
    void focusEntered(QObject* watched) const;
};
ReportOptionsFrame AddReportOptionsFrame(QWidget* window, QBoxLayout* layout, const QStringList& scopeCaptions);

// The scope options "All" or "Self-Pay" (0), "Company" (1) and "Class" (2) over an account
// pair and a class pair: the chosen row's code box and find button open, the other rows'
// close and are emptied, the name boxes only show, and the focus goes into the opened code
// box. The boxes' look-ups stay quiet while the boxes change, and also while the focus
// moves when `quietFocus`.
void ApplyScopeOption(int index, FocusLeaveChecks& checks, const QList<QLineEdit*>& account, QPushButton* cmdFind,
                      const QList<QLineEdit*>& businessClass, QPushButton* cmdClass, bool quietFocus);

inline const QString kAccountHint = QStringLiteral("Enter Account Number for specific company  or <ESC>/Cancel to exit");

// The run and close buttons `optOptions` with these captions, in a row after a stretch.
QList<QPushButton*> AddRunButtons(QWidget* window, QBoxLayout* layout, const QStringList& captions);

// "Billing..sp_Velk_GetAccountName" for the code (trimmed): Company and Address of the first
// row, a null or a missing row read as empty text.
struct AccountNameAddress {
    QString company;
    QString address;
};
AccountNameAddress ReadAccountName(const QString& code);

// A percentage box as the fraction the reports take: its figure read whole, as its rule
// took it, times 0.01 (0 for an empty box).
double PercentFraction(const QString& text);

// The signed-in user's name and code, empty when nobody is signed in.
QString SignedInName();
QString SignedInCode();

// Whether the installation is site QTN, compared exactly.
bool AtSiteQtn();

// The documents-folder export offer ("Do you wish to export the report?", Excel 8) of the
// report just opened, made only when `offer`.
void OfferExportWhen(bool offer, const QString& reportFile);

}  // namespace ar
