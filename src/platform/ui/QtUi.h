#pragma once
#include "Ui.h"

#include <QString>
#include <memory>

class QPrinter;

namespace ar {

// The Ui of the running program: real message boxes, dialogs, printer and cursor.
class QtUi : public Ui {
public:
    QtUi();
    ~QtUi() override;

    int showModal(QWidget* w) override;
    void showChild(QWidget* w, bool maximized = false) override;

    QString getSaveFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString getOpenFileName(const QString& title, const QString& dir, const QString& filter) override;
    bool printerSetup(QPrinter* printer = nullptr, const QString& title = {}) override;
    QPrinter* printer() override;

    void setHourglass(bool on) override;
    bool hourglassOn() const override;

protected:
    int messageBox(const QString& prompt, int buttons, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    std::unique_ptr<QPrinter> m_printer;
    bool m_hourglass = false;
};

// A file-dialog filter in Qt's form. VB's pairs "Excel (*.xls)|*.xls|Text|*.txt;*.prn" become
// "Excel (*.xls);;Text (*.txt *.prn)"; text without "|" is taken as Qt's form already.
QString qtFileFilter(const QString& filter);
// The name a save dialog answers: the name typed, with the extension of the chosen filter
// (one entry of Qt's form, "Excel (*.xls) (*.xlsx)" giving ".xlsx") when the name has none.
QString SaveFileNameWithExtension(const QString& fileName, const QString& chosenFilter);

} // namespace ar
