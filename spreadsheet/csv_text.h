#pragma once
// The comma-separated text of a spreadsheet, as the program writes and reads it: records of fields, written
// as UTF-8 with a byte-order mark, CR LF line ends and fields quoted only where they must be; read in the
// encoding its bytes show, with the separator its first line uses.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TextSource;

using CsvFields = std::vector<std::string>;

// The separators a file may use; the first line decides which one it does.
inline constexpr char kCsvSeparators[] = {';', ',', '\t'};
// A table holds a few thousand cells; these bound what a hostile file can cost far above any real one.
inline constexpr std::size_t kCsvFileLimit = 16 * 1024 * 1024;
inline constexpr std::size_t kCsvFieldLimit = 1 << 20;

// A text that cannot be read as records, naming its line (1: the first).
// Why bytes are not a spreadsheet file; the catalogue words each at kCsvFaultTexts + the fault.
enum class CsvFault { StrayQuote, UnclosedQuote, TooManyFields, Empty };
inline constexpr int kCsvFaultTexts = 1370;

// what() is the English text ("line 3: a quoted field is not closed"), as the command line prints it.
class CsvError : public std::runtime_error {
  public:
    CsvError(int line, CsvFault fault);
    int line() const { return line_; }
    // None for an error of what the records hold (an ImportError).
    std::optional<CsvFault> fault() const { return fault_; }

  protected:
    // `reason`: the English words of an error of what the records hold.
    CsvError(int line, const std::string& reason)
        : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line) {}

  private:
    int line_;
    std::optional<CsvFault> fault_;
};

// The error in the words of `texts`, the user's language (what() for an error without a fault).
std::string csvErrorText(const CsvError& error, const TextSource& texts);

struct CsvRecord {
    int line = 0; // the line on which the record ends
    CsvFields fields;
};

struct CsvText {
    char separator = ',';
    std::vector<CsvRecord> records; // blank lines are no records
};

// The separator the first line that is not blank uses most outside quotes (ties in the order of
// kCsvSeparators); ',' for none.
char detectSeparator(std::string_view text);

// Bytes in any of the encodings a spreadsheet writes, as records of UTF-8 fields. Throws CsvError for an
// empty text, an unclosed quote, a character after a closing quote and more fields than kCsvFieldLimit.
CsvText parseCsv(std::string_view bytes);

// The same from a regular file of at most kCsvFileLimit bytes; throws FileError naming it when it cannot be
// read (missing, unreadable, a pipe or a device, too large).
CsvText readCsvFile(const std::filesystem::path& path);

// The records as a file's bytes: mark, fields quoted when they hold any separator, a quote, a line break or
// a space at either end, every record ended by CR LF.
std::string writeCsv(const std::vector<CsvFields>& records, char separator);

} // namespace corvane
