/*
 * Narrows the regional decimal separator to ',' or '.'; ';' becomes ','.
 */
#include "common/decimal_separator.h"

namespace corvane {

char GetDecimalSeparator(RegionalSettings* regional) {
    char separator = regional ? regional->decimalSeparator() : ',';
    return separator == '.' || separator == ',' ? separator : ',';
}

} // namespace corvane
