#pragma once
// The configurator's version, set once in the build (the project's version) and used by everything that
// names it: the About box, the image's version text, the comment of every project file written.
#include <string_view>

#ifndef CORVANE_VERSION
#error "CORVANE_VERSION comes from the build"
#endif

namespace corvane {

inline constexpr std::string_view kSoftwareVersion = CORVANE_VERSION;
// The top-level comment after the root of the product's own project files.
inline constexpr std::string_view kSoftwareVersionComment = "SW_VERSION = " CORVANE_VERSION;

} // namespace corvane
