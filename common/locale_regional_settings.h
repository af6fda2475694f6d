#pragma once
// The user's regional settings: on POSIX systems the numeric locale, on Windows the regional settings of
// the user's account (the decimal symbol of Control Panel's Region).
#include "common/platform.h"

namespace corvane {

class LocaleRegionalSettings : public RegionalSettings {
  public:
    // The radix character of the user's LC_NUMERIC locale (Windows: the user's decimal symbol) when it is
    // "," or ".", otherwise ",".
    char decimalSeparator() override;
};

} // namespace corvane
