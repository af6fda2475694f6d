#pragma once
// The windows' side of a write that gave a file with other names (hard links) a new file of its own: a
// warning box naming the file, shown once the operation that wrote it has returned to the event loop.
#include "common/platform.h"
#include "common/text_source.h"

namespace corvane {

// From now on every such write is told through `prompts` in the words of `texts`, both kept by reference
// (they outlive the windows); from any thread.
void showSeparatedNamesWarnings(Prompts& prompts, const TextSource& texts);

// No longer told (before `prompts` or `texts` go away).
void stopSeparatedNamesWarnings();

} // namespace corvane
