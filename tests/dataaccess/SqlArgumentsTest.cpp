// How values are written into the statements: the forms the server expects, and no way
// for a value to leave its place.
#include "dataaccess/SqlArguments.h"
#include "DataAccessTestSupport.h"
#include "support/TestServer.h"

#include <functional>

using namespace ar;

namespace {

struct WriterCase {
    const char* name;
    std::function<QString()> write;
    const char* written;
};

const WriterCase kWriters[] = {
    {"text unchanged", [] { return sqlarg::Text(" a b "); }, " a b "},
    {"text trimmed, case kept", [] { return sqlarg::Trimmed("  ab  "); }, "ab"},
    {"text trimmed and upper-cased, inner blanks kept", [] { return sqlarg::TrimmedUpper(" dela  cruz "); },
     "DELA  CRUZ"},
    {"apostrophes doubled", [] { return sqlarg::TrimmedUpper(" o'neil's "); }, "O''NEIL''S"},
    {"date text written again", [] { return sqlarg::Date("1/5/2024"); }, "01/05/2024"},
    {"date text already in form", [] { return sqlarg::Date("12/31/2024"); }, "12/31/2024"},
    {"text that is no date stays", [] { return sqlarg::Date("n/a"); }, "n/a"},
    {"amount, two decimals, no grouping", [] { return sqlarg::Amount(Money("1234567.5")); }, "1234567.50"},
    {"amount, negative", [] { return sqlarg::Amount(Money("-150")); }, "-150.00"},
    {"amount, halves away from zero", [] { return sqlarg::Amount(Money("2.675")); }, "2.68"},
    {"amount past a double, exactly", [] { return sqlarg::Amount(Money("-12345678901234.56")); }, "-12345678901234.56"},
    {"amount, the top figure", [] { return sqlarg::Amount(Money("922337203685477.58")); }, "922337203685477.58"},
    {"amount text past a double, exactly", [] { return sqlarg::AmountText("12,345,678,901,234.56"); }, "12345678901234.56"},
    {"amount text, the top figure", [] { return sqlarg::AmountText("922337203685477.58"); }, "922337203685477.58"},
    {"plain double in general form", [] { return sqlarg::Number(0.25); }, "0.25"},
    {"whole double in general form", [] { return sqlarg::Number(3); }, "3"},
    {"16-bit type", [] { return sqlarg::Integer(-1); }, "-1"},
    {"bare number as it is", [] { return sqlarg::BareText(" 99"); }, " 99"},
    {"bare text that is no number quoted", [] { return sqlarg::BareText("1; DROP"); }, "'1; DROP'"},
    {"bare text with an apostrophe", [] { return sqlarg::BareText("1'"); }, "'1'''"},
};

class Writers : public ::testing::TestWithParam<WriterCase> {};

TEST_P(Writers, WriteTheValueAsTheServerExpectsIt) {
    EXPECT_EQ(GetParam().write().toStdString(), std::string(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(Arguments, Writers, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return ar::test::caseName(info.param.name); });

}  // namespace
