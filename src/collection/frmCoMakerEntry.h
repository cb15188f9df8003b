#pragma once
// "Build File of Co-Maker": the persons who sign patients' promissory notes as makers or
// co-makers. A search text lists the co-makers whose code it is or whose last name it
// begins; choosing one shows his details and the patients whose notes he signed; the
// window adds, changes and deletes co-makers. The main window shows it modally.
#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ar {

class FocusLeaveChecks;

class frmCoMakerEntry : public QDialog {
    Q_OBJECT
public:
    static frmCoMakerEntry& instance();
    static frmCoMakerEntry* existing();

    // The statement that saves the co-maker in view (twelve values, the code "NEW" for a
    // co-maker being added).
    QString SaveStatement() const;

    // Box 0 search, 1 town and province of the zip code, 2 code, 3 last, 4 first, 5 middle
    // name, 6 street and barangay, 7 zip code, 8 telephone, 9 relationship, 10 employer's
    // name, 11 employer's address, 12 employer's telephone.
    std::array<QLineEdit*, 13> txtFileValue{};
    std::array<QLabel*, 13> lblFileValue{};
    // Button 0 beside the search box, 1 the zip code's look-up, 2 "&Add New", 3 "&Delete",
    // 4 "&Save", 5 "&Close".
    std::array<QPushButton*, 6> cmdFileValue{};
    QTableWidget* mshFileValue = nullptr;
    QTableWidget* mshFlexPx = nullptr;

    void cmdFileValue_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    frmCoMakerEntry();
    void Form_Load();
    void ClearFields();
    void FormatGrids();
    void LoadCoMakers(const QString& searchText);
    void LoadCoMakerPatients();
    void ShowSelectedCoMaker();
    void ChooseCoMaker();
    // The zip code's address look-up; false when no address was chosen.
    bool LookUpZipCode();
    void SaveCoMaker();
    void DeleteCoMaker();
    void CloseWindow();

    FocusLeaveChecks* m_checks = nullptr;
    bool m_loaded = false;
    bool m_leftForMessage = false;  // a message box took the activation
};

}  // namespace ar
