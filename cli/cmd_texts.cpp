// corvane-cli texts [--language FILE]: the text catalogue, after applying the given language file, as a
// language file itself.
#include "cli/cli_command.h"
#include "text/text_catalogue.h"

#include <ostream>

namespace corvane::cli {

namespace {

constexpr Argument kArguments[] = {optionalOption("--language", "FILE")};

int runTexts(const Arguments& arguments, std::ostream& out, std::ostream&) {
    TextCatalogue texts;
    texts.FillDefaultTexts();
    if (arguments.has("--language")) texts.LoadLanguageFile(arguments.value("--language"));
    out << texts.asLanguageFile();
    return kOk;
}

} // namespace

extern const Command textsCommand{
    "texts", kArguments, "the text catalogue as a language file, after the language file given", runTexts};

} // namespace corvane::cli
