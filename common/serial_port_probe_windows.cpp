// WindowsSerialPortProbe: opening \\.\COMn tells whether the port exists and whether it is free.
#ifdef _WIN32
#include "common/serial_port_probe.h"

#include <windows.h>

#include <string>

namespace corvane {

SerialPortProbe::State WindowsSerialPortProbe::probe(int portNumber) {
    // Out-of-range numbers are reported missing without a system call.
    if (portNumber < 1 || portNumber > kSerialPortLimit) return State::Missing;
    const std::wstring device = L"\\\\.\\COM" + std::to_wstring(portNumber);
    HANDLE port =
        CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // Share mode 0 asks for sole access. A port that another program has open is therefore refused
    // with access denied or a sharing violation and reported as busy. Any other error means
    // missing.
    if (port == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED || GetLastError() == ERROR_SHARING_VIOLATION
                   ? State::Busy
                   : State::Missing;
    CloseHandle(port);
    return State::Available;
}

} // namespace corvane
#endif
