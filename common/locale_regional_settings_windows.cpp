// The decimal symbol of the Windows user's regional settings, read anew on every call: the user may change
// it while the program runs.
#ifdef _WIN32
#include "common/locale_regional_settings.h"

#include <windows.h>

namespace corvane {

char LocaleRegionalSettings::decimalSeparator() {
    wchar_t symbol[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) == 0) return ',';
    return symbol[0] == L'.' ? '.' : ',';
}

} // namespace corvane
#endif
