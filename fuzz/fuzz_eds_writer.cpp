// Any bytes as PDO_CANopen.xml and, after the first zero byte, SDO_Server_CANopen.xml, through the EDS
// writer: refused with FileError (EdsError included), or written as an EDS that reads back: ASCII lines
// ending in CR LF, and consistent (each listed object has its section and is listed once, SubNumbers count
// their subentries, every mapping entry names an 8-bit data subentry).
#include "common/bounded_read.h"
#include "common/file_error.h"
#include "editors/can_canopen/eds_sources.h"
#include "editors/can_canopen/eds_writer.h"
#include "fuzz/fuzz_folder.h"
#include "tests/editors/can_canopen/eds_checks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

void readBack(const std::string& text) {
    if (text.size() < 2 || text.substr(text.size() - 2) != "\r\n") std::abort();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool lineEnd = (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ||
                             (c == '\n' && i > 0 && text[i - 1] == '\r');
        if (!lineEnd && (c < 0x20 || c > 0x7E)) std::abort();
    }
    if (!corvane::testing::consistencyProblems(text).empty()) std::abort();
}

// A part of the input as the file, or no file at all for an empty part (as a configuration without it).
std::filesystem::path placed(std::string_view name, std::string_view bytes) {
    const auto path = corvane::fuzzing::fuzzFile(name, bytes);
    if (bytes.empty()) std::filesystem::remove(path);
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(bytes.find('\0'), bytes.size());
    const auto pdo = placed("PDO_CANopen.xml", bytes.substr(0, split));
    const auto server = placed("SDO_Server_CANopen.xml", bytes.substr(std::min(split + 1, bytes.size())));
    const auto eds = corvane::fuzzing::fuzzFolder() / "gateway.eds";
    try {
        corvane::WriteEdsFile(eds, corvane::readPdoRows(pdo), corvane::readServerSdoRows(server),
                              corvane::EdsTime{});
    } catch (const corvane::FileError&) {
        return 0;
    }
    readBack(corvane::readWholeFile(eds, corvane::kTextFileLimit));
    return 0;
}
