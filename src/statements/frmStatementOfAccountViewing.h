#pragma once
// The statement-of-account lines of one admission in a read-only list with their count,
// printed straight to the printer as "Patient's Statement of Account". A caller sets the
// admission and the sort type (which only the listing and the report give a meaning) and
// shows the window; nothing in the program does so yet.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTableView;

namespace ar {

class RecordsetModel;

class frmStatementOfAccountViewing : public QDialog {
    Q_OBJECT

public:
    static frmStatementOfAccountViewing& instance();
    static frmStatementOfAccountViewing* existing();

    // Public members, in their order.
    void SortType(const QString& value) { m_sortType = value; }
    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }

    // "&Print": the lines straight to the printer.
    void cmdPrint_Click();
    const RecordsetModel& Lines() const { return *m_model; }

    // Controls, under their names.
    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLabel* Label3 = nullptr;
    QTableView* grdLookUp = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmStatementOfAccountViewing();
    void Form_Load();

    RecordsetModel* m_model = nullptr;
    bool m_loaded = false;
    QString m_sortType;
    QString m_admissionNumber;
};

}  // namespace ar
