// The check of a code box and its name box that the maintenance and report windows share.
#include "billing/CodePairCheck.h"

#include "support/ScriptedUi.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace ar {
namespace {

// The two digit rules part on length and on trailing letters. WholeText takes 123 and refuses 12A.
// LeadingDigits refuses 1234 for being short, takes 12345, refuses 12345X and takes 123456XYZ, so
// letters pass after six digits but not after five. None refuses even 123.
TEST(CodePairCheck, CodeAsTypedFollowsEachNumericRule) {
    struct Case {
        const char* text;
        NumericCode rule;
        bool asTyped;
    } const cases[] = {
        {"123", NumericCode::WholeText, true},      {"12A", NumericCode::WholeText, false},
        {"", NumericCode::WholeText, false},        {"123", NumericCode::None, false},
        {"1234", NumericCode::LeadingDigits, false}, {"12345", NumericCode::LeadingDigits, true},
        {"123456XYZ", NumericCode::LeadingDigits, true}, {"12345X", NumericCode::LeadingDigits, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsCodeAsTyped(c.text, c.rule), c.asTyped) << c.text;
}

// CheckCodePair has three ways out. A code its rule accepts passes without a lookup, a code the
// lookup finds is replaced together with its name, and a failed lookup empties both boxes and
// shows one critical message.
TEST(CodePairCheck, TakesAsTypedLooksUpOrEmptiesBothAndSaysSo) {
    ScriptedUi& scripted = ScriptedUi::install();
    QLineEdit code, name;
    QStringList looked;
    const CodePairLookUp lookUp = [&](const QString& text, QString& found, QString& foundName) {
        looked << text;
        if (text != QLatin1String("ACME")) return false;
        found = QStringLiteral("CO0101");
        foundName = QStringLiteral("ACME CORP.");
        return true;
    };
    struct Case {
        const char* typed;
        NumericCode rule;
        bool passes;
        const char* code;
        const char* name;
        const char* lookedUp;
    } const cases[] = {
        {"12345", NumericCode::WholeText, true, "12345", "EARLIER", ""},  // the name stays as it was
        {"  ACME ", NumericCode::WholeText, true, "CO0101", "ACME CORP.", "ACME"},
        {"12345", NumericCode::None, false, "", "", "12345"},
        {"", NumericCode::WholeText, false, "", "", ""},
    };
    // The name box starts from EARLIER in each case, so a name that was left alone can be told
    // from one replaced or emptied.
    for (const Case& c : cases) {
        scripted.clearMessages();
        looked.clear();
        code.setText(c.typed);
        name.setText("EARLIER");
        EXPECT_EQ(CheckCodePair(&code, &name, c.rule, lookUp), c.passes) << c.typed;
        EXPECT_EQ(code.text(), c.code) << c.typed;
        EXPECT_EQ(name.text(), c.name) << c.typed;
        // The lookup receives trimmed text: "  ACME " arrives as "ACME". An empty box is looked up
        // too, which gives a list of one empty string, not an empty list.
        const bool askedLookUp = c.rule == NumericCode::None || !IsCodeAsTyped(c.typed, c.rule);
        EXPECT_EQ(looked, askedLookUp ? QStringList{c.lookedUp} : QStringList{}) << c.typed;
        if (c.passes) {
            EXPECT_TRUE(scripted.messages().isEmpty());
        } else {
            ASSERT_EQ(scripted.messages().size(), 1);
            EXPECT_EQ(scripted.lastMessage().text, "Account Code does not exist...");
            EXPECT_EQ(scripted.lastMessage().icon(), vbCritical);
        }
    }
}

}  // namespace
}  // namespace ar
