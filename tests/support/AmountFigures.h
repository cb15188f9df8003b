#pragma once
// The figures every window that writes an amount is tried with, and the one loop that puts
// each into a window's save and compares the row written, or the sentence told, with what
// was worked out by hand. A window gives its own rows: how it writes the figure back and the
// words it refuses one in.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ar::test::figures {

// A figure past what a double holds to the centavo.
inline const QString kLarge = QStringLiteral("12,345,678,901,234.56");
// Money's largest figure to the centavo, which every amount box takes and saves.
inline const QString kTop = QStringLiteral("922,337,203,685,477.58");
// One centavo past it.
inline const QString kAboveTop = QStringLiteral("922,337,203,685,477.59");
// A figure of 31 digits, past any range, which must not be read as nothing.
inline const QString k31Digits = QStringLiteral("1234567890123456789012345678901");
// A figure of twelve decimals, which must not be saved as another one.
inline const QString k12Decimals = QStringLiteral("1.123456789012");

// The same figures as the server reads the written row back (vb::CStr of money).
inline const QString kLargeWritten = QStringLiteral("12345678901234.56");
inline const QString kTopWritten = QStringLiteral("922337203685477.58");

// Forms of one number a clerk may type, each a number the rule takes, with the number the
// saved row must hold: the save hands on what the rule read, never the text as it stands.
struct TypedForm {
    const char* typed;
    double number;
};
inline const std::vector<TypedForm> kTypedForms = {{"1,500", 1500}, {" 12", 12}, {"+5", 5}, {"12.", 12}, {".5", 0.5}};

// One figure put into a window and what comes of it.
struct FigureCase {
    std::string name;
    QString typed;         // what is typed into the box or cell
    QString second;        // a second figure for the window's total (a second line or box); empty for none
    QString written;       // the amount the row holds once saved, read back; empty when refused
    QString told;          // the refusal told, in full; empty when it is saved
};

// What a window's save made of a figure: the amount of the row it wrote (empty when it wrote
// none) and every message it showed.
struct FigureOutcome {
    QString written;
    QStringList told;
};

// Runs the window's save on each case and checks it: the row holds the figure, or nothing was
// written and the refusal was told, and no bare "Overflow" or server's words were shown.
inline void ExpectFiguresWritten(const std::vector<FigureCase>& cases, const std::function<FigureOutcome(const FigureCase&)>& save) {
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name + ": " + c.typed.toStdString() + (c.second.isEmpty() ? "" : " + " + c.second.toStdString()));
        const FigureOutcome outcome = save(c);
        const std::string told = outcome.told.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(outcome.written, c.written) << told;
        if (!c.told.isEmpty()) {
            EXPECT_TRUE(outcome.told.contains(c.told)) << told;
        }
        for (const QString& message : outcome.told) {
            EXPECT_NE(message, QStringLiteral("Overflow")) << told;
            EXPECT_FALSE(message.contains(QStringLiteral("Arithmetic overflow"))) << told;
        }
    }
}

}  // namespace ar::test::figures
