#pragma once
// The patient search window: the working list of the whole program. It is docked in the
// main window for the whole run; the user finds a patient's confinements or out-patient
// visits here before using any patient command, and every patient command reads the
// list's current row (GetSelectedPatient). The list is filled by one of four stored
// procedures, chosen by the patient-type option (the mode); a mode change also switches
// the main window's patient commands (ActivateMenus).
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace ar {

// What a search box text stands for; the text is trimmed and upper-cased already.
// A numeric text, or a numeric text followed by "B", is an admission number; "H" followed
// by a numeric text is a hospital number; anything else (the empty text too) is a name.
enum class SearchTextKind { Name, HospitalNumber, AdmissionNumber };
SearchTextKind ClassifySearchText(const QString& text);

// Sorting a list by clicks on its headings. Each heading position (one-based, 1 to 15)
// keeps a flag that is true after its column was last sorted descending by a click, so
// the next click on it sorts ascending and the one after descending again. The clicked
// heading shows the arrow of the new order, every other heading a blank image.
class HeadingSorter {
public:
    void Click(QTreeWidget* list, int position, const QHash<QString, QIcon>& images);
    void Clear(int position);
    bool Flag(int position) const;

private:
    std::array<bool, 16> m_flags{};
};

// The small images of the list rows and headings: "In", "Out", "ArrowDown", "ArrowUp" and
// "Blank", 16 by 16.
QHash<QString, QIcon> PatientListImages();

class frmSearcher : public QWidget {
    Q_OBJECT

public:
    // The indexes of optPatientType.
    enum Mode { MasterFile = 0, InPatient = 1, OutPatient = 2, Both = 3 };

    // The one window of the run, created (and loaded) on first use.
    static frmSearcher& instance();
    // The window when it exists, else null.
    static frmSearcher* existing();
    ~frmSearcher() override;

    // Public members, as other windows may use them.
    void FormType(const QString& value) { m_formType = value; }
    QString AdmissionNumber() const;  // gSelIDNum
    QString HospNum() const;          // gSelHospNum
    bool Valid() const { return m_valid; }
    void SearchCaption(const QString& value) { m_searchCaption = value; }
    // Lays the panes out for a splitter position in twips, kept 750 twips off either edge.
    void SizeControls(float x);
    // Enables the main window's patient commands that fit the mode, and disables the
    // others; a command the user's rights deny stays disabled whatever the mode.
    void ActivateMenus();

    // The mode whose option is chosen.
    int CurrentMode() const;
    // The statement of a mode's search: the procedure, then the three texts trimmed and
    // quoted (apostrophes doubled, so that what was typed or pasted stays a value).
    static QString SearchStatement(int mode, const QString& name, const QString& hospNum, const QString& admissionNumber);
    // Lists the patients of the current mode that match the texts, or says why none are
    // listed; a single admission found opens its ledger at once.
    void RunPatientSearch(const QString& name, const QString& hospNum, const QString& admissionNumber);

    // The search bar.
    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdFind = nullptr;
    QProgressBar* pbProgress = nullptr;
    // The list with the filter and the legend.
    QFrame* Frame5 = nullptr;
    QTreeWidget* lvwLookUp = nullptr;
    QHash<QString, QIcon> ImageList1;
    QGroupBox* fraFilter = nullptr;
    QVector<QRadioButton*> optPatientType;  // indexes 0 to 3, see Mode
    QGroupBox* frameLegend = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Label7 = nullptr;
    // Parts the window carries but never shows: the banner, the category search pane and
    // the splitter between the pane and the list.
    QFrame* Frame2 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Picture1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label5 = nullptr;
    QVector<QLineEdit*> txtSearchCategory;  // 0 last name, 1 hospital number, 2 admission number
    QPushButton* cmdSearch = nullptr;
    QLabel* lblSendRequests = nullptr;
    QLabel* lblClinicalResults = nullptr;
    QLabel* imgSplitter = nullptr;
    QFrame* picSplitter = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void RegisterPatientSearch();
    frmSearcher();
    void Form_Load();
    void Form_Activate();
    void LoadSearchByChoices();
    void BuildListColumns();
    void cmdFind_Click();
    void cmdSearch_Click();
    void optPatientType_Click();
    void lvwLookUp_DblClick();
    void lvwLookUp_RightClick(const QPoint& globalPos);

    struct SearchTexts {
        QString name;
        QString hospNum;
        QString admissionNumber;
    };
    // The three texts of a search from the search box, as "Search By" says.
    SearchTexts searchBoxTexts() const;
    SearchTexts categoryTexts() const;

    QString m_formType;
    QString m_searchCaption;
    bool m_valid = false;  // nothing sets it
    bool m_moving = false;
    HeadingSorter m_sorter;
    QPointer<QMdiSubWindow> m_frame;  // the frame whose activations reach Form_Activate
};

// Makes the patient search window and the patient name list known to the shell, which
// cannot reach the look-ups itself: the main window docks the search window when it loads
// and gives its list the focus at each activation, GetSelectedPatient reads its list, and
// clsPatientList.SearchPatient shows the name list. Called once, before the main window
// is shown; calling it again changes nothing.
void RegisterPatientSearch();

}  // namespace ar
