#pragma once
// The professional-fee grid of the registration window: one line per attending doctor
// (the doctor's code, "DR. " and the name, the fee) on the shell's editable grid, the
// doctor look-up of the code column, and the writer that turns the hospital bill and the
// filled lines into charge lines of the new admission inside the registration's save.
#include <QObject>
#include <QString>

namespace ar {

class ctlGrid;

class ProfFeeGrid : public QObject {
    Q_OBJECT

public:
    // Grid columns.
    enum Column { ColLine = 0, ColKind = 1, ColCode = 2, ColName = 3, ColAmount = 4 };
    static constexpr int kLines = 10;  // fee lines of a grid just set up

    // Takes over the editing of `grid` (its look-up and its amounts); call SetUp before use.
    explicit ProfFeeGrid(ctlGrid* grid, QObject* parent = nullptr);

    // Five columns, the header row and ten numbered fee lines, the code and amount columns
    // open to typing; the current cell is the first line's code.
    void SetUp();
    // Empties every line and sets the grid up again.
    void Clear();

    // Writes the charge lines of a saved registration on the one connection (the caller
    // holds the transaction): the hospital bill when it reads as a number other than zero,
    // then one doctor's-fee line per grid line with a fee. False, with nothing more
    // written, at the first line that fails (its statement has shown why) or when a line
    // with a fee has no doctor.
    bool WriteChargeLines(const QString& patientType, const QString& admissionNumber, const QString& hospNum,
                          const QString& hospitalBill);

    // Runs the doctor look-up of the current code cell as Enter in it does, with the text
    // being typed; true when a doctor was chosen and the line filled.
    bool LookUpDoctor(const QString& searchText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void validateEntry(bool& cancel);
    void afterValidate();

    ctlGrid* m_grid;
    bool m_enterPressed = false;  // the entry is being committed with Enter
};

}  // namespace ar
