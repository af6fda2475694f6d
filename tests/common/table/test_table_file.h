#pragma once
// A table file declared in the tests only: two tables with every column kind and every rule kind, so that
// the framework is shown on a file no editor of the program has.
#include "common/table/table_spec.h"

namespace corvane::testing {

// Messages of the test file: "Error row " then the row, then one of these (catalogue indices of a fake).
enum TestText : int {
    kRowPrefix = 1,
    kPortRange,
    kModeList,
    kNameBlank,
    kAddress,
    kTarget,
    kKnx,
    kOidFirst, // and the five after it
    kBytesBad = kOidFirst + 6,
    kBytesMany,
    kBytesFew,
    kTimeRange,
    kSpeedCustom,
    kNamesUnique,
    kLimitSuffix,
};

// Table 0 "Inputs" (section "Inputs", 6 rows, key Name, check-box family):
//   1 Enable (check, attribute En, absent "Y"), 2 Name (text, key), 3 Port (text), 4 Mode (list "A"/"B"),
//   5 Kind (editable list "x"/"y", absent "x"), 6 Note (hidden text, always written "-").
// Table 1 "Outputs" (section "Outputs", required, 4 rows, key Address, plain family, Id required):
//   1 Id (text, required), 2 Address (text, key), 3 Target, 4 Knx, 5 Oid, 6 Bytes, 7 Timer (check), 8 Time.
TableFileSpec testTableFile();

} // namespace corvane::testing
