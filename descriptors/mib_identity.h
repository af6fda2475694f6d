#pragma once
// Who publishes the gateway's MIB module: the maker's web address, postal address and e-mail, and its
// private enterprise number under iso.org.dod.internet.private.enterprises. Every text is plain ASCII,
// so the module reads the same in any 8-bit code page.
#include <array>
#include <string_view>

namespace corvane {

// The maker's web address (the same host the configurator's links open).
inline constexpr std::string_view kMibOrganization = "www.telvornet.com";

// Postal address and e-mail, one line each, as the module's CONTACT-INFO shows them.
inline constexpr std::array<std::string_view, 4> kMibContactLines = {
    "Telvornet S.r.l.",
    "Via dell'Artigianato 14",
    "35010 Vigonza (PD) - Italy",
    "E-mail: info@telvornet.com",
};

// The maker's enterprise number: every object of the module lies below enterprises.EnterpriseNumber.
inline constexpr int kEnterpriseNumber = 58451;

} // namespace corvane
