// The communication settings by the names engineers use: an address is four keys, a check box one.
#include "settings/par_gen_fields.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ParGenFields, CoverEveryKeyOnceInFileOrder) {
    std::vector<ParGenKey> keys;
    for (const ParGenField& field : parGenFields())
        keys.insert(keys.end(), field.keys.begin(), field.keys.end());
    ASSERT_EQ(keys.size(), kParGenKeyCount);
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys[i], parGenKeys()[i].key);
}

TEST(ParGenFields, ReadAndSetByName) {
    struct Case {
        const char* name;
        const char* text;
        bool fits;
        const char* read; // the field's text after setting
    };
    const Case cases[] = {
        {"IP address", "10.1.2.3", true, "10.1.2.3"},
        {"ip ADDRESS", "10.1.2.3", true, "10.1.2.3"},
        {"Subnet mask", "255.255.0.0", true, "255.255.0.0"},
        {"Gateway", "10.1.2", false, "192.168.0.1"},
        {"Gateway", "10.1.2.3.4", false, "192.168.0.1"},
        {"Enable gateway", "1", true, "1"},
        {"Enable gateway", "yes", false, "0"},
        {"DALI console port", "10002", true, "10002"},
        {"DALI console port", "", true, ""}, // as typed: the checks judge it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.text);
        const ParGenField* field = parGenFieldNamed(c.name);
        ASSERT_NE(field, nullptr);
        ParGenValues values = defaultParGenValues();
        EXPECT_EQ(setFieldText(*field, c.text, values), c.fits);
        EXPECT_EQ(fieldText(*field, values), c.read);
    }
    EXPECT_EQ(parGenFieldNamed("IP"), nullptr);
}

} // namespace
} // namespace corvane
