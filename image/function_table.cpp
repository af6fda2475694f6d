/*
 * Converts a FunctionRecord to and from its 12-byte form: NextFunction, FunctionCode and
 * ConditionCode in bytes 0 to 2, Value as a little-endian float in bytes 4 to 7, ChannelAddress
 * and Brightness in bytes 8 and 9, with bytes 3, 10 and 11 zero. SerializeFunctions writes all 256
 * records into an ImageBuffer region.
 */
#include "image/function_table.h"

#include "image/little_endian.h"

namespace corvane {

void serializeFunction(const FunctionRecord& function,
                       std::span<std::uint8_t, FunctionRecord::kSerializedSize> out) {
    out[0] = function.NextFunction;
    out[1] = function.FunctionCode;
    out[2] = function.ConditionCode;
    // Padding bytes are written as zero so that stale buffer content cannot remain in them;
    // deserializeFunction ignores them.
    out[3] = 0;
    le::putF32(out, 4, function.Value);
    out[8] = function.ChannelAddress;
    out[9] = function.Brightness;
    out[10] = 0;
    out[11] = 0;
}

FunctionRecord deserializeFunction(std::span<const std::uint8_t, FunctionRecord::kSerializedSize> in) {
    FunctionRecord function;
    function.NextFunction = in[0];
    function.FunctionCode = in[1];
    function.ConditionCode = in[2];
    function.Value = le::getF32(in, 4);
    function.ChannelAddress = in[8];
    function.Brightness = in[9];
    return function;
}

// The buffer grows once for the whole table, and each record is written in place.
std::size_t SerializeFunctions(const FunctionTable& table, ImageBuffer& buffer, std::size_t position) {
    const std::span<std::uint8_t> out = buffer.place(position, FunctionTable::kSerializedSize);
    for (std::size_t i = 0; i < FunctionTable::kEntries; ++i)
        serializeFunction(
            table.entries[i],
            out.subspan(i * FunctionRecord::kSerializedSize).first<FunctionRecord::kSerializedSize>());
    // Returns the position just after the table, where the next block starts.
    return position + FunctionTable::kSerializedSize;
}

} // namespace corvane
