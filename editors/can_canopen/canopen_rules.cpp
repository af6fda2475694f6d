/*
 * A cell holds a position when, trimmed, it is neither empty nor "None".
 */
#include "editors/can_canopen/canopen_rules.h"

namespace corvane {

RowCondition holdsPosition(int column) {
    return allOf({notEquals(column, "", Match::Trimmed), notEquals(column, "None", Match::Trimmed)});
}

} // namespace corvane
