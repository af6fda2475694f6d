/*
 * Checks how DALI numbers are read: the decimal separator taken from the regional settings, which
 * falls back to a comma when the settings report anything but a comma or a point, or are absent,
 * and parseDecimal and IsValidFloat, which accept either separator whichever one the system uses.
 * Each text case runs once with '.' and once with ',' as the system separator.
 */
#include "dali/decimal_number.h"

#include "common/locale_regional_settings.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace corvane {
namespace {

// An apostrophe or NUL is not a usable separator, so the comma takes its place.
TEST(DecimalNumber, SeparatorIsCommaOrPointElseComma) {
    testing::FakeRegionalSettings regional;
    const struct {
        char reported;
        char used;
    } cases[] = {{'.', '.'}, {',', ','}, {'\'', ','}, {'\0', ','}};
    for (const auto& c : cases) {
        regional.separator = c.reported;
        EXPECT_EQ(GetDecimalSeparator(&regional), c.used);
    }
    EXPECT_EQ(GetDecimalSeparator(nullptr), ',');
}

TEST(DecimalNumber, LocaleSettingsReportCommaOrPoint) {
    char separator = LocaleRegionalSettings().decimalSeparator();
    EXPECT_TRUE(separator == ',' || separator == '.');
}

#ifdef _WIN32
// The decimal symbol the user chose in Windows' regional settings, read anew on every call.
TEST(DecimalNumber, WindowsRegionalSettingsGiveTheUsersDecimalSymbol) {
    // The user's own symbol is saved first and put back after the loop, since SetLocaleInfoW
    // changes the setting for the current user, not just for this process.
    wchar_t saved[8] = {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8), 0);
    const struct {
        const wchar_t* symbol;
        char separator;
    } cases[] = {{L",", ','}, {L".", '.'}, {L"'", ','}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.symbol));
        EXPECT_EQ(LocaleRegionalSettings().decimalSeparator(), c.separator) << c.separator;
    }
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
}
#endif

struct DecimalCase {
    const char* text;
    std::optional<double> value;
};

class DecimalNumberCases : public ::testing::TestWithParam<char> {};

// Either separator reads the same on both systems: "12,5" on a "." system is 12.5.
TEST_P(DecimalNumberCases, ReadsTheSameWhateverTheSeparator) {
    // A text must be one finite number with at most one separator: outer spaces are trimmed, but
    // an inner space, a hex prefix, inf, nan or the overflowing 1e999 give no value.
    const DecimalCase cases[] = {
        {"12,5", 12.5},
        {"12.5", 12.5},
        {"-3", -3.0},
        {"+4", 4.0},
        {"1e3", 1000.0},
        {"2,5E-1", 0.25},
        {",5", 0.5},
        {"5.", 5.0},
        {" 7 ", 7.0},
        {"0", 0.0},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"--1", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {".", std::nullopt},
        {"+", std::nullopt},
    };
    for (const DecimalCase& c : cases) {
        // IsValidFloat must agree with parseDecimal on every case.
        EXPECT_EQ(parseDecimal(c.text, GetParam()), c.value) << '"' << c.text << '"';
        EXPECT_EQ(IsValidFloat(c.text, GetParam()), c.value.has_value()) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, DecimalNumberCases, ::testing::Values('.', ','));

} // namespace
} // namespace corvane
