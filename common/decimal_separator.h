#pragma once
// The one source of the decimal separator that the checks and the image builder receive.
#include "common/platform.h"

namespace corvane {

// The user's decimal separator: "," or "." from the regional settings, "," for anything else
// (and when there are no regional settings).
char GetDecimalSeparator(RegionalSettings* regional);

} // namespace corvane
