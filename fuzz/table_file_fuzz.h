#pragma once
// Any bytes given as a declared table file either read as its tables, which are then checked and written as
// OK would, or raise FileError.
#include "common/file_error.h"
#include "common/table/table_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::fuzz {

// The checks' messages need no words: every index gives the same text.
class PlainTexts : public TextSource {
  public:
    const std::string& operator[](int) const override { return text_; }

  private:
    std::string text_ = "message ";
};

inline void readCheckAndWrite(const TableFileSpec& spec, const std::uint8_t* data, std::size_t size) {
    try {
        std::vector<TableGrid> tables;
        parseTableFile(spec, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", tables);
        (void)checkTables(spec, tables, PlainTexts{}, {});
        (void)serializeTableFile(spec, tables);
    } catch (const FileError&) {
    }
}

} // namespace corvane::fuzz
