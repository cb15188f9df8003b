#pragma once
// The windows that work on the transmittals already generated (reprint and receipt,
// cancellation) share this base: a code box that takes a transmittal number or an account
// code, its name box and find button, the list of the live transmittals found for the
// code, and the OK and Cancel buttons.
//
// Finding: an empty code does nothing. Otherwise the list is set up and loaded for the code
// as typed; when that finds nothing and the code without its last character reads as a
// number (a transmittal number with a series letter), nothing more happens. Any other code
// goes to the company search; the company chosen fills both boxes and is loaded, none
// empties both boxes and says "Account Code does not exist...".
//
// OK, a double-click on the list or a character key typed in it (Enter included) runs the
// window's command on the current transmittal.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace ar {

class FocusLeaveChecks;

class InvoiceListWindow : public QDialog {
    Q_OBJECT

public:
    // Loads the list for the code box's text: true when the server listed transmittals
    // (the list is enabled), false otherwise (the list is disabled).
    bool LoadInvoices();
    // The check of the code box when the focus leaves it (or the name box); false keeps the
    // focus there.
    bool txtAccount_Validate();
    // The list's text at a position of the current row.
    QString ListedText(int position) const;
    QString ListedText(int row, int position) const;

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLineEdit*, 2> txtAccount{};
    QPushButton* cmdFind = nullptr;
    QGroupBox* Frame1 = nullptr;
    QTableWidget* grdInvoices = nullptr;
    std::array<QPushButton*, 2> fltOptions{};

    void cmdFind_Click();
    void fltOptions_Click(int index);

protected:
    InvoiceListWindow(const QString& name, const QString& title);

    // The list's columns before the rows come: widths in twips and headings by position.
    virtual void SetupInvoiceGrid() = 0;
    // The window's command on the current transmittal: OK (`fromOk`), a double-click or a
    // key typed in the list.
    virtual void RunCommand(bool fromOk) = 0;
    // The find button with an empty code box.
    virtual void EmptyCodeFind() {}
    // The layout under the code box (between the list and the buttons).
    void AddToLayout(QWidget* widget);
    // Sets the list up empty with its columns (twips; 0 hides) and the headings of every
    // position the list procedure answers; the headings stay over the rows loaded.
    void SetUpColumns(std::initializer_list<int> widths);
    // The current row when the list holds transmittals; otherwise -1 after "Please select
    // invoice number from the grid!" with its note.
    int SelectedRow();
    // Each opening starts empty, the list disabled.
    virtual void ClearWindow();

    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    FocusLeaveChecks* m_checks = nullptr;

private:
    void applyHeadings();

    QStringList m_headings;
    bool m_loaded = false;
    QVBoxLayout* m_body = nullptr;
};

}  // namespace ar
