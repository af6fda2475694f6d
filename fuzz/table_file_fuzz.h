#pragma once
// Any bytes given as a declared table file either read as its tables, which are then checked and written as
// OK would, or raise FileError; a cell an XML file cannot hold (a control character written as a character
// reference) is refused, never written. What is written reads back as itself.
#include "common/file_error.h"
#include "common/table/table_file.h"
#include "common/xml_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
    // Kept between inputs, as a window keeps its tables between showings: each load resets them first.
    static std::vector<TableGrid> tables;
    static std::vector<TableGrid> again;
    try {
        parseTableFile(spec, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", tables);
    } catch (const FileError&) {
        return;
    }
    (void)checkTables(spec, tables, PlainTexts{}, {});
    std::string written;
    try {
        written = serializeTableFile(spec, tables);
    } catch (const XmlTextError&) {
        return;
    }
    parseTableFile(spec, written, "written", again);
    if (serializeTableFile(spec, again) != written) std::abort();
}

} // namespace corvane::fuzz
