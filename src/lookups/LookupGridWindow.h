#pragma once
// The look-up window of the master files and its sibling for doctors' fee items: a search
// box, a search button, a data grid bound to the rows found, Select and Cancel. Loading
// the window runs the search for SearchString; the chosen code goes back through the
// program-wide gLookupResult, which every load empties.
#include "PickerWindow.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace ar {

class RecordsetModel;

class LookupGridWindow : public PickerWindow {
    Q_OBJECT

public:
    // True after a search that found exactly one row (only where the window takes a
    // single row as the answer).
    bool blnExactMatch = false;

    void LookupType(qint16 value) { m_lookupType = value; }
    QString SearchString() const { return m_searchString; }
    void SearchString(const QString& value) { m_searchString = value; }

    QLabel* Label1 = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QTableView* grdLookup = nullptr;
    // 0 "&Cancel", 1 "&Select".
    std::array<QPushButton*, 2> cmdOptions{};

    // The rows of the last search as the grid shows them.
    const RecordsetModel& Rows() const { return *m_model; }

protected:
    explicit LookupGridWindow(const QString& name);

    // The window's title after loading.
    virtual QString Caption() const = 0;
    // The statement of a search for text t; empty when there is none for the window's
    // look-up type.
    virtual QString SearchStatement(const QString& t) const = 0;
    // The grid column (from 0) whose text Select hands back.
    virtual int ResultColumn() const = 0;
    // Whether a search that finds one row makes it the answer without the window.
    virtual bool TakesSingleRow() const = 0;

    // Runs the search for t; true when rows were found. A failing statement is told in a
    // message box and leaves the grid and Select as they were.
    bool LoadLookupList(const QString& t);
    // Heads the statement's column `field` with `heading` in the grid.
    void HeadColumn(const QString& field, const QString& heading);

    void Form_Load() override;
    void Form_Activate() override;
    void ResetControls() override;
    bool PreviewKey(QObject* target, QKeyEvent* key) override;
    void Pick() override { cmdOptions_Click(1); }
    void Cancel() override { cmdOptions_Click(0); }
    bool eventFilter(QObject* watched, QEvent* e) override;

    qint16 m_lookupType = 0;
    QString m_searchString;

private:
    void cmdSearch_Click();
    void cmdOptions_Click(int Index);

    RecordsetModel* m_model = nullptr;
    Recordset m_result;
    bool m_loadedOnce = false;
};

}  // namespace ar
