#pragma once
// The collectors' and the section heads' files: two twin windows that list their file,
// take a picked row to change it or start a new entry, refuse a new code that exists, and
// save an entry (code, name, short name or title, status) through one procedure. The main
// window's Build File commands show them modally. What sets the twins apart is their
// CollectionFileSetup.
#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ar {

class FocusLeaveChecks;

struct CollectionFileSetup {
    const char* name;            // the window's object name
    const char* titleLine;       // the title label and the window's title
    const char* frame;           // the frame around the list
    const char* thirdLabel;      // the label of the third value
    const char* thirdTitle;      // its list title before the list is loaded
    int thirdTitleLength;        // ... padded with blanks to this length
    const char* loadProcedure;
    const char* saveProcedure;   // with its trailing blank
    const char* codeCheck;       // the select the code is appended to, between apostrophes
    const char* table;           // where the file is kept, and the columns of the code and
    const char* codeColumn;      // of the third value (the name is "Name" in both)
    const char* thirdColumn;
};

class CollectionFileWindow : public QDialog {
    Q_OBJECT
public:
    // Loads the file into the list.
    void LoadSectionHeads();
    // Empties the code, name and title, enables the code and puts the focus into it; the
    // status keeps its state.
    void ClearText();

    // The statement that saves the entry in view.
    QString SaveStatement() const;

    void cmdAdd_Click();
    void cmdSave_Click();
    void grdSection_DblClick();
    // The check run when the focus leaves the code box: false, the box emptied, when a new
    // entry's code exists.
    bool txtCode_Check();

    QLabel* lblTitle = nullptr;
    QGroupBox* fraList = nullptr;
    QTableWidget* grdSection = nullptr;
    QLineEdit* txtCode = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtTitle = nullptr;
    QCheckBox* chkStatus = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    explicit CollectionFileWindow(const CollectionFileSetup& setup);
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void ShowDesignTitles();

    const CollectionFileSetup& m_setup;
    FocusLeaveChecks* m_checks = nullptr;
    bool m_loaded = false;
};

// "List of Collectors": Maintenance > Build File > Collectors.
class frmCollectors : public CollectionFileWindow {
    Q_OBJECT
public:
    static frmCollectors& instance();
    static frmCollectors* existing();

private:
    frmCollectors();
};

// "Section Heads": Maintenance > Build File > Section Heads.
class frmSectionHeads : public CollectionFileWindow {
    Q_OBJECT
public:
    static frmSectionHeads& instance();
    static frmSectionHeads* existing();

private:
    frmSectionHeads();
};

}  // namespace ar
