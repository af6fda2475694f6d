#pragma once
// KNX_SetAccess.xml: the telegrams a gateway sends on the KNX bus from its data array, one row each: source
// and destination address, service and priority, data format, when it is sent (on command, on change, on a
// timer) and where its data lie in the array.
#include "common/table/table_spec.h"

#include <array>
#include <string_view>

namespace corvane {

inline constexpr int kKnxTelegramRows = 1024;

enum KnxColumn {
    KxEnable = 1,
    KxSource,
    KxDestination,
    KxApci,
    KxPriority,
    KxFormat,
    KxExtended,
    KxReTest,
    KxOnCommand,
    KxOnChange,
    KxOnTimer,
    KxPollTime,
    KxPosition,
    KxBitMode,
    KxLength,
    KxMnemonic
};

inline constexpr std::array<std::string_view, 4> kKnxPriorities = {"System", "Urgent", "Normal", "Low"};

TableFileSpec knxAccessFile();
TableFileSpec knxAccessDeclaration(const TableFileContext& context);

} // namespace corvane
