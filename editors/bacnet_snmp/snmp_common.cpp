/*
 * Builds the texts of 0 up to count - 1 in order, e.g. count 3 gives "0", "1", "2".
 */
#include "editors/bacnet_snmp/snmp_common.h"

namespace corvane {

std::vector<std::string> numberTexts(int count) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n)
        texts.push_back(std::to_string(n));
    return texts;
}

} // namespace corvane
