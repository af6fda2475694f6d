#pragma once
// The problems of the three files the images are made from (ParGen.xml, DALI_Access.xml and
// DALI2_Access.xml), found by the checks their windows run on OK. Update Device UDP shows the first
// error and builds nothing; `corvane-cli build` prints every one and writes nothing; `corvane-cli
// check` prints them with the warnings. So an image never carries what a window would have refused.
#include "app/project_file_set.h"
#include "text/text_catalogue.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct SourceProblem {
    std::string fileName; // "ParGen.xml"
    std::string message;  // as the window words it, its row included, or why the file cannot be read
    bool warning = false; // only told: it stops no build
};

// Every problem, file by file in the order above, errors before warnings inside a file. A missing
// DALI file is no problem; a missing ParGen.xml is a warning (the device keeps its own address).
std::vector<SourceProblem> imageSourceProblems(const ProjectFileSet& files, char decimalSeparator,
                                               const TextCatalogue& texts);

// True for the names of the three files.
bool isImageSourceFile(std::string_view fileName);

// The first problem that is not a warning; nullptr when the images may be built.
const SourceProblem* firstError(const std::vector<SourceProblem>& problems);

// "<file name>: <message>", or "<file name>: warning: <message>".
std::string describe(const SourceProblem& problem);

} // namespace corvane
