// Any bytes as DALI2_Access.xml, read as the DALI access window reads it and checked as its OK button checks
// it, with either decimal separator: a list of problems or a file error, never a crash.
#include "common/file_error.h"
#include "dali/dali2_rules.h"
#include "text/text_catalogue.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const corvane::TextCatalogue texts = [] {
        corvane::TextCatalogue catalogue;
        catalogue.FillDefaultTexts();
        return catalogue;
    }();
    try {
        const auto tables =
            corvane::parseDali2Access({reinterpret_cast<const char*>(data), size}, "DALI2_Access.xml");
        for (char separator : {'.', ','})
            (void)corvane::Controllo_dati(tables, separator, texts);
        (void)corvane::Compile_Function(tables.functions);
    } catch (const corvane::FileError&) {
    }
    return 0;
}
