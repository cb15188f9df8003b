#pragma once
// The unpaid bills of a cut-off period: of one company (its name read from the server) or
// as a summary of all companies, in-patient and out-patient bills apart or grouped
// together. The window stays open for further runs until Cancel or Esc.
#include "ReceivableReportParts.h"

#include <QDialog>

class QCheckBox;

namespace ar {

class FocusLeaveChecks;

class frmUnpaidBills_byPeriod : public QDialog {
    Q_OBJECT
public:
    static frmUnpaidBills_byPeriod& instance();
    static frmUnpaidBills_byPeriod* existing();

    // OK: the report of the chosen branch, the export offer at site QTN, the preview.
    void Run();

    TitleBand titles;
    CutOffFrame cutOff;
    ReportOptionsFrame options;  // optOption 0 "All", 1 "Specific"
    QCheckBox* chkConsolidate = nullptr;
    QList<QPushButton*> optOptions;  // 0 "&OK    ", 1 "&Cancel"

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmUnpaidBills_byPeriod();
    void Form_Load();

    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

void RegisterUnpaidBillsByPeriod();

}  // namespace ar
