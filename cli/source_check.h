#pragma once
// The check a writing command runs on the files it reads before it writes (Update Device UDP's for build, the
// editors' for eds and mib), skipped with --force: every problem printed as check prints it and, on an error,
// the refusal naming the command.
#include "app/configuration_check.h"
#include "cli/cli_command.h"
#include "image/image_builder.h"
#include "text/text_catalogue.h"

#include <optional>
#include <ostream>
#include <string_view>

namespace corvane::cli {

// True when the sources hold an error, after printing every problem and "corvane-cli <command>: no <what>
// written; correct the files or use <command> --force<usage>" on err. The check's trial build goes to
// `trialBuild` as checkConfiguration hands it on.
inline bool refusedBySourceCheck(const Command& command, const ProjectFileSet& files, CheckedFiles sources,
                                 const CheckEnvironment& environment, std::string_view what,
                                 std::string_view usage, std::ostream& err,
                                 std::optional<BuiltImages>* trialBuild = nullptr) {
    TextCatalogue texts;
    texts.FillDefaultTexts();
    const std::vector<FileProblem> problems =
        checkConfiguration(files, texts, environment, sources, trialBuild);
    for (const FileProblem& problem : problems)
        err << describe(problem) << '\n';
    if (!firstError(problems)) return false;
    err << "corvane-cli " << command.name << ": no " << what << " written; correct the files or use "
        << command.name << " --force" << usage << '\n';
    return true;
}

} // namespace corvane::cli
