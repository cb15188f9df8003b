#pragma once
// Text boxes that feed a column hold no more than the column does, so that nothing typed is
// cut at the save without a word.
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace ar {

// The declared length of a text column ("Patient_Data..tbMaster", "LastName"), asked of the
// server once per run; 0 when the column declares none or cannot be read.
int ColumnLength(const QString& table, const QString& column);

// Holds `box` to `length` characters (a statement's declared size, say); what is typed or
// pasted beyond them is not taken, and the clerk is told so. 0 leaves the box as it is.
void LimitBoxLength(QLineEdit* box, int length);
// The same for a box of several lines: the characters just typed or pasted beyond the length
// are taken out again, and the clerk is told so, as soon as the edit that brought them ends
// (the event loop's next turn).
void LimitBoxLength(QPlainTextEdit* box, int length);
void LimitBoxLength(QTextEdit* box, int length);

// The text without the halves of characters held in two code units (a surrogate standing
// without its partner, as a cut at a count of units leaves one).
QString WithoutHalfCharacters(const QString& text);

// For one box that serves values of several lengths in turn (the entry box of a grid laid
// over the cell being typed in): LimitBoxLength with `length`, or no limit at all when 0.
void SetBoxLength(QLineEdit* box, int length);

// LimitBoxLength with the column's declared length.
void LimitToColumn(QLineEdit* box, const QString& table, const QString& column);

}  // namespace ar
