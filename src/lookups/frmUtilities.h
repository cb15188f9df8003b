#pragma once
// The generic lookup list: shows rows its caller has already loaded, lets the user find a
// row by typing or with the navigation keys, and hands the chosen row back by writing one
// of its cells into a text box of the calling window. Which caption, columns, widths and
// pick action apply is chosen by the list type in gUtilityListType.
//
// A caller binds its rows to Grid1 (SetDataSource of GridDataSource.h), sets
// gUtilityListType and calls Show(); when it returns, its box holds the pick or is as it
// was. Two list types print the business-class aging report of the picked row instead.
#include "PickerWindow.h"

#include <QString>

#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ar {

class ListSearch;

class frmUtilities : public PickerWindow {
    Q_OBJECT

public:
    static frmUtilities& instance();
    ~frmUtilities() override;

    QLabel* Label1 = nullptr;
    QLineEdit* txtSearch = nullptr;
    // Row 0 of the list is the header; the data rows are the grid's rows 0 to n - 1 (rows
    // 1 to n of the list), column 0 the hidden leading column.
    QTableWidget* Grid1 = nullptr;
    QLabel* lbl1 = nullptr;
    QLabel* lblRecNum = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdExit = nullptr;

    // The current row of the list: 1 for the first data row, 0 when only the heading row
    // is there.
    int Row() const;
    // The list's row count, the heading row included.
    int Rows() const;
    // The first non-fixed column scrolled into view, as the arrow keys of the wide lists
    // set it.
    int LeftCol() const { return m_leftCol; }
    // The width that the activation gave the grid, in twips.
    int GridWidthTwips() const { return m_gridWidth; }
    // The list types that have a layout of their own.
    static QList<qint16> LaidOutTypes();

protected:
    void Form_Activate() override;
    void ResetControls() override;
    bool PreviewKey(QObject* target, QKeyEvent* key) override;
    int KeyPress(QObject* target, int keyAscii) override;
    void Pick() override { EnterAction(); }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    frmUtilities();

    // Applies the layout of the list type; answers the grid width in twips, or -1 for a
    // list type without a layout.
    int applyLayout(qint16 listType);
    void refreshCounter();
    void selectRow(int row);   // a list row, 1-based
    void setTopRow(int row);
    void setLeftCol(int col);
    bool rowVisible(int row) const;
    QString cellText(int row, int col) const;
    bool gridKeyDown(QKeyEvent* key);
    bool searchKeyDown(QKeyEvent* key);
    void EnterAction();
    void writePick(const char* window, const char* box, int column);
    void printBusinessClassAging(bool summary);

    std::unique_ptr<ListSearch> m_list;  // the search box's finding and paging
    int m_leftCol = 0;
    int m_gridWidth = 0;
    qint16 m_horizontal = 0;
};

}  // namespace ar
