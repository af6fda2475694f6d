/*
 * Maps port numbers to device names through a fixed table of ranges. On Linux, it probes the named
 * device by opening it and asking the driver for its serial type. serialDevicePath is the only
 * place the numbering is kept, and the probe relies on its empty result for unknown numbers.
 */
#include "common/serial_port_probe.h"

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace corvane {

namespace {

struct DeviceRange {
    int firstPort;
    int count;
    const char* prefix;
};

// The ranges are contiguous and each is checked in turn: port 40 falls in 33..144 and maps to
// ttyUSB7, since 40 − 33 = 7.
constexpr DeviceRange kRanges[] = {
    {1, 32, "ttyS"},
    {33, 112, "ttyUSB"},
    {145, 112, "ttyACM"},
};

#ifndef _WIN32
// An on-board UART node without hardware behind it reports the serial type "unknown".
bool isPhantomUart(int fd) {
    serial_struct info{};
    return ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type == PORT_UNKNOWN;
}
#endif

} // namespace

std::filesystem::path serialDevicePath(int portNumber, const std::filesystem::path& devDir) {
    for (const DeviceRange& range : kRanges)
        if (portNumber >= range.firstPort && portNumber < range.firstPort + range.count)
            return devDir / (range.prefix + std::to_string(portNumber - range.firstPort));
    // Numbers outside 1..256, such as 0 or 257, give an empty path, which probe reports as
    // missing.
    return {};
}

#ifndef _WIN32
SerialPortProbe::State LinuxSerialPortProbe::probe(int portNumber) {
    const std::filesystem::path device = serialDevicePath(portNumber, devDir_);
    if (device.empty()) return State::Missing;
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // Any other failure, such as a node that does not exist, counts as missing.
    if (fd < 0) return (errno == EBUSY || errno == EACCES) ? State::Busy : State::Missing;
    const bool phantom = isPhantomUart(fd);
    ::close(fd);
    return phantom ? State::Missing : State::Available;
}

#endif

} // namespace corvane
