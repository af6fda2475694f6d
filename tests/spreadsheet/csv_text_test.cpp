/*
 * Tests the CSV reader and writer. parseCsv turns raw bytes into records and works out the
 * separator and the encoding by itself. writeCsv produces bytes that parseCsv reads back
 * unchanged, and readCsvFile refuses files it must not read. A text that cannot be read raises
 * CsvError with the line where reading failed, and csvErrorText rewords that error through a
 * TextCatalogue. The table-driven tests run each case under SCOPED_TRACE, so a failed expectation
 * names its case.
 */
#include "spreadsheet/csv_text.h"

#include "common/file_error.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace corvane {
namespace {

using Records = std::vector<CsvFields>;

// Keeps only the fields of each record and drops their line numbers, so a whole parse compares
// against a plain list of field lists.
Records fieldsOf(const CsvText& text) {
    Records records;
    for (const CsvRecord& record : text.records)
        records.push_back(record.fields);
    return records;
}

// One input for the reader: its raw bytes, the separator the reader must detect and the fields it
// must yield.
struct ReadCase {
    const char* name;
    std::string bytes;
    char separator;
    Records records;
};

TEST(CsvText, ReadsWhatSpreadsheetsWrite) {
    // Every expected field is UTF-8 whatever the input's encoding. The UTF-16 case is built with
    // an explicit length of 10 because its embedded NUL bytes would end a C string early. The
    // German case shows an unquoted comma inside a field while ';' is still chosen as the
    // separator.
    const ReadCase cases[] = {
        {"German Excel: mark and semicolons",
         "\xEF\xBB\xBF"
         "Name;Wert\r\n\"a;b\";1,5\r\n",
         ';',
         {{"Name", "Wert"}, {"a;b", "1,5"}}},
        {"commas, no mark, LF", "a,b\nc,d\n", ',', {{"a", "b"}, {"c", "d"}}},
        {"tabs", "a\tb\tc\n1\t\t3", '\t', {{"a", "b", "c"}, {"1", "", "3"}}},
        {"separator inside quotes does not count", "\"x;y;z\",b\n", ',', {{"x;y;z", "b"}}},
        {"quotes, line breaks and spaces inside fields",
         "a,b\r\n\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n  x  ,y\r\n",
         ',',
         {{"a", "b"}, {"say \"hi\"", "two\r\nlines"}, {"  x  ", "y"}}},
        {"blank lines are no records", "a\r\n\r\nb\r\n", ',', {{"a"}, {"b"}}},
        {"the header follows blank lines", "\r\n\nx;y\n1;2\n", ';', {{"x", "y"}, {"1", "2"}}},
        {"UTF-16 LE with a mark",
         std::string("\xFF\xFE"
                     "a\0;\0\xE4\0\n\0",
                     10),
         ';',
         {{"a", "\xC3\xA4"}}},
        {"UTF-8 without a mark", "\xC3\xA4,b\n", ',', {{"\xC3\xA4", "b"}}},
        {"Windows-1252", "\xE4;\x80\n", ';', {{"\xC3\xA4", "\xE2\x82\xAC"}}},
        {"one column", "only\nrow", ',', {{"only"}, {"row"}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // parseCsv gets no separator, so the separator compared next is the one it detected.
        const CsvText text = parseCsv(c.bytes);
        EXPECT_EQ(text.separator, c.separator);
        EXPECT_EQ(fieldsOf(text), c.records);
    }
}

TEST(CsvText, NamesTheLineOfABadText) {
    const struct {
        const char* name;
        std::string bytes;
        int line;
    } cases[] = {
        {"empty", "", 1},
        {"only a mark and blank lines", "\xEF\xBB\xBF\r\n\r\n", 1},
        {"unclosed quote", "a,b\n1,2\n\"open,3\n4,5\n", 4},
        {"character after a closing quote", "a,b\n\"x\"y,2\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parseCsv(c.bytes);
            // Reaching this line means the bad text was accepted.
            ADD_FAILURE() << "read";
        } catch (const CsvError& error) {
            EXPECT_EQ(error.line(), c.line) << error.what();
        }
    }
}

// The command line prints the English words; a window words the same fault in the user's language.
TEST(CsvText, AFaultIsWordedInTheCataloguesLanguage) {
    TextCatalogue italiano;
    // The catalogue starts from the default texts and only the unclosed-quote entry is replaced.
    // Its index is kCsvFaultTexts plus the fault's enumerator, and its %s receives the line
    // number.
    italiano.FillDefaultTexts();
    italiano.set(kCsvFaultTexts + static_cast<int>(CsvFault::UnclosedQuote),
                 "riga %s: un campo non è chiuso");
    try {
        parseCsv("a,b\n\"open,3\n");
        ADD_FAILURE() << "read";
    } catch (const CsvError& error) {
        // what() stays in English whatever catalogue exists, while csvErrorText words the same
        // fault and line through the catalogue it is given.
        EXPECT_STREQ(error.what(), "line 2: a quoted field is not closed");
        EXPECT_EQ(csvErrorText(error, italiano), "riga 2: un campo non è chiuso");
    }
}

TEST(CsvText, RecordsEndOnTheirLine) {
    const CsvText text = parseCsv("a\n\n\"b\nc\"\nd\n");
    ASSERT_EQ(text.records.size(), 3u);
    EXPECT_EQ(text.records[0].line, 1);
    EXPECT_EQ(text.records[1].line, 4);
    EXPECT_EQ(text.records[2].line, 5);
}

TEST(CsvText, WritesMarkCrLfAndQuotesOnlyWhereNeeded) {
    // The expected output shows that a field is quoted when it holds either ';' or ',', a quote, a
    // line break or a leading space. An empty last field is written bare, but a record whose only
    // field is empty is written as "", so it cannot come back as a blank line, which the reader
    // skips.
    const Records records = {{"plain", "a;b", "a,b", "say \"hi\"", "two\nlines", " edge", ""}, {""}};
    EXPECT_EQ(writeCsv(records, ';'),
              "\xEF\xBB\xBF"
              "plain;\"a;b\";\"a,b\";\"say \"\"hi\"\"\";\"two\nlines\";\" edge\";\r\n\"\"\r\n");
    // Each separator in kCsvSeparators must survive a round trip: it is detected again and every
    // field comes back intact, the lone empty field included.
    for (char separator : kCsvSeparators) {
        SCOPED_TRACE(separator);
        const CsvText back = parseCsv(writeCsv(records, separator));
        EXPECT_EQ(back.separator, separator);
        EXPECT_EQ(fieldsOf(back), records);
    }
}

TEST(CsvText, ReadsOnlyBoundedRegularFiles) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "csv_text_files";
    // Removing the folder first keeps leftovers from an earlier run out of this one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // One byte over kCsvFileLimit, the smallest size that must be refused.
    std::ofstream(dir / "big.csv") << std::string(kCsvFileLimit + 1, 'a');
    std::vector<const char*> names = {"big.csv", "missing.csv"};
#ifndef _WIN32 // Windows has no pipes or devices among its files
    // Neither a FIFO nor /dev/zero is a regular file, and /dev/zero never ends, so only a check of
    // the file's kind or size can refuse them.
    ASSERT_EQ(mkfifo((dir / "fifo.csv").c_str(), 0600), 0);
    names.push_back("fifo.csv");
    EXPECT_THROW(readCsvFile("/dev/zero"), FileError);
#endif
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_THROW(readCsvFile(dir / name), FileError);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace corvane
