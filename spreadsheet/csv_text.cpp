#include "spreadsheet/csv_text.h"

#include "common/bounded_read.h"
#include "common/text_util.h"
#include "text/text_catalogue.h"
#include "text/text_encoding.h"

#include <algorithm>
#include <csv.h>

namespace corvane {

namespace {

// What the parser's callbacks fill: the records so far, the current one and the line being fed.
struct Collector {
    CsvText text;
    CsvFields fields;
    std::size_t fieldCount = 0;
    int line = 1;
    bool tooMany = false;
};

void onField(void* field, std::size_t size, void* data) {
    auto& collector = *static_cast<Collector*>(data);
    if (++collector.fieldCount > kCsvFieldLimit) {
        collector.tooMany = true;
        return;
    }
    collector.fields.emplace_back(static_cast<const char*>(field), size);
}

void onRecordEnd(int, void* data) {
    auto& collector = *static_cast<Collector*>(data);
    collector.text.records.push_back({collector.line, std::move(collector.fields)});
    collector.fields.clear();
}

// Spaces around a field are part of it: a cell may begin or end with one.
int noSpace(unsigned char) {
    return 0;
}

// The parser owns its buffer; freeing it on every way out.
class Parser {
  public:
    explicit Parser(char separator) {
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_delim(&parser_, static_cast<unsigned char>(separator));
        csv_set_space_func(&parser_, noSpace);
    }
    ~Parser() { csv_free(&parser_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    bool feed(std::string_view chunk, Collector& collector) {
        return csv_parse(&parser_, chunk.data(), chunk.size(), onField, onRecordEnd, &collector) ==
               chunk.size();
    }
    bool finish(Collector& collector) { return csv_fini(&parser_, onField, onRecordEnd, &collector) == 0; }

  private:
    csv_parser parser_{};
};

void checkFieldCount(const Collector& collector) {
    if (collector.tooMany) throw CsvError(collector.line, CsvFault::TooManyFields);
}

bool needsQuotes(std::string_view field) {
    if (field.empty()) return false;
    if (field.front() == ' ' || field.back() == ' ') return true;
    // Any separator is quoted, not only the one in use: the header line then tells its separator alone.
    return field.find_first_of(";,\t\"\r\n") != std::string_view::npos;
}

const TextSource& englishTexts() {
    static const TextCatalogue english = [] {
        TextCatalogue texts;
        texts.FillDefaultTexts();
        return texts;
    }();
    return english;
}

} // namespace

CsvError::CsvError(int line, CsvFault fault)
    : std::runtime_error(fillPlaceholders(englishTexts()[kCsvFaultTexts + static_cast<int>(fault)],
                                          {std::to_string(line), std::to_string(kCsvFieldLimit)})),
      line_(line), fault_(fault) {}

std::string csvErrorText(const CsvError& error, const TextSource& texts) {
    if (!error.fault()) return error.what();
    return fillPlaceholders(texts[kCsvFaultTexts + static_cast<int>(*error.fault())],
                            {std::to_string(error.line()), std::to_string(kCsvFieldLimit)});
}

char detectSeparator(std::string_view text) {
    int counts[std::size(kCsvSeparators)] = {};
    bool quoted = false;
    // The header is the first line that is not blank, as blank lines are no records.
    text.remove_prefix(std::min(text.find_first_not_of("\r\n"), text.size()));
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        for (std::size_t i = 0; i < std::size(kCsvSeparators); ++i)
            if (c == kCsvSeparators[i]) ++counts[i];
    }
    auto most = std::max_element(std::begin(counts), std::end(counts));
    return *most == 0 ? ',' : kCsvSeparators[most - std::begin(counts)];
}

CsvText parseCsv(std::string_view bytes) {
    const std::string text = decodeTextFile(bytes);
    Collector collector;
    collector.text.separator = detectSeparator(text);
    Parser parser(collector.text.separator);
    // Fed line by line, so that each record knows the line it ends on.
    for (std::size_t start = 0; start < text.size(); ++collector.line) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        if (!parser.feed(std::string_view(text).substr(start, end - start), collector))
            throw CsvError(collector.line, CsvFault::StrayQuote);
        checkFieldCount(collector);
        start = end;
    }
    if (collector.line > 1) --collector.line;
    if (!parser.finish(collector)) throw CsvError(collector.line, CsvFault::UnclosedQuote);
    checkFieldCount(collector);
    if (collector.text.records.empty()) throw CsvError(1, CsvFault::Empty);
    return collector.text;
}

CsvText readCsvFile(const std::filesystem::path& path) {
    refuseNulInName(path);
    return parseCsv(readWholeFile(path, kCsvFileLimit));
}

std::string writeCsv(const std::vector<CsvFields>& records, char separator) {
    std::string out = "\xEF\xBB\xBF";
    for (const CsvFields& record : records) {
        // A lone empty field is quoted: a blank line would be no record.
        if (record.size() == 1 && record[0].empty()) out += "\"\"";
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (i > 0) out += separator;
            const std::string& field = record[i];
            if (!needsQuotes(field)) {
                out += field;
                continue;
            }
            out += '"';
            for (char c : field) {
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

} // namespace corvane
