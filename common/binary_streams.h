#pragma once
// Standard output and error byte for byte as written, on every system: on Windows they would otherwise turn
// each "\n" into "\r\n", and what a program prints would differ from the files it writes and from the same
// program's output elsewhere.
#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace corvane {

inline void useBinaryStandardStreams() {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

} // namespace corvane
