// Whole images of small configurations, byte for byte where it matters and by their checksums.
#include "image_test_support.h"

#include <filesystem>

namespace corvane::testing {
namespace {

// The folder of fixed configurations, supplied through the CORVANE_IMAGE_TEST_DATA macro at build
// time.
const std::filesystem::path kData = CORVANE_IMAGE_TEST_DATA;

// Builds whatever project files the folder holds, with '.' as the decimal separator.
BuiltImages buildFolder(const std::filesystem::path& folder) {
    return BuildImages(ProjectFileSet::inside(folder), '.');
}

std::vector<std::uint8_t> bytesOf(const ImageBuffer& image) {
    auto used = image.usedBytes();
    return {used.begin(), used.end()};
}

TEST(GoldenImages, AFolderWithoutProjectFilesGivesTheResetImage) {
    TempDir empty;
    const BuiltImages images = buildFolder(empty.path());
    const auto config = images.ConfigImage.usedBytes();
    ASSERT_EQ(config.size(), 10496u);
    EXPECT_TRUE(allZero(config.subspan(0x0000, 0x2000))) << "rules and functions";
    EXPECT_TRUE(allZero(config.subspan(0x2800, 0x100))) << "channel flags";
    EXPECT_EQ(settingsBytes(images, 0x028, 12),
              (std::vector<std::uint8_t>{192, 168, 2, 205, 255, 255, 255, 0, 255, 255, 255, 255}));
    EXPECT_EQ(settingsBytes(images, 0x66C, 8), std::vector<std::uint8_t>(8, 0));
    EXPECT_EQ(settingsU32(images, 0x62C), 0x66000u);
    EXPECT_EQ(settingsU32(images, 0x640), 0x67400u);
    EXPECT_EQ(settingsU32(images, 0x5FC), 0x68800u);
    EXPECT_EQ(settingsU32(images, 0x70C), 0xC0000u);
    EXPECT_EQ(settingsU32(images, 0x7FC), 5061u);
    EXPECT_EQ(images.ConfigChecksum, 5061u);

    const auto aux = images.AuxSettingsImage.usedBytes();
    ASSERT_EQ(aux.size(), 2048u);
    EXPECT_EQ(le::getU32(aux, 0x7FC), 4935u);
    EXPECT_EQ(images.AuxChecksum, 4935u);
    EXPECT_EQ(bytesOf(images.AuxTablesImage), std::vector<std::uint8_t>(8448, 0));
}

// Both checksums rise by 45 over the empty folder's 5061 and 4935, so the two copies still differ
// by 126.
TEST(GoldenImages, WindowDefaultsGiveTheirChecksums) {
    const BuiltImages images = buildFolder(kData / "window_defaults");
    EXPECT_EQ(settingsU32(images, 0x7FC), 5106u);
    EXPECT_EQ(le::getU32(images.AuxSettingsImage.usedBytes(), 0x7FC), 4980u);
}

// The sample is built once for the suite and shared through the static pointer, so the tests may
// only read it. It is deleted after the last test.
class SampleConfiguration : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { images = new BuiltImages(buildFolder(kData / "sample")); }
    static void TearDownTestSuite() { delete images; }
    static BuiltImages* images;
};
BuiltImages* SampleConfiguration::images = nullptr;

TEST_F(SampleConfiguration, SettingsHoldEveryImportedValue) {
    const BuiltImages& built = *images;
    EXPECT_EQ(settingsBytes(built, 0x028, 12),
              (std::vector<std::uint8_t>{10, 1, 2, 3, 255, 255, 0, 0, 10, 1, 0, 1}));
    EXPECT_EQ(le::getU16(settingsOf(built), 0x038), 10002);
    EXPECT_EQ(settingsU32(built, 0x078), 11u) << "DataArrayLength: highest position 10 plus one";
    EXPECT_EQ(settingsU32(built, 0x628), 2u) << "RuleCount";
    EXPECT_EQ(settingsBytes(built, 0x66C, 8), (std::vector<std::uint8_t>{'1', '.', '3', '0', '0', 0, 0, 0}));
    EXPECT_EQ(settingsU32(built, 0x760), 5000u);
    // 0x00030000 puts 3 in byte 2, scan disabled plus DALI-2 enabled, as in the BothOptions case.
    EXPECT_EQ(settingsU32(built, 0x764), 0x00030000u);
    // 3661 and 3535 differ by 126, as 5061 and 4935 do, since the copies differ only in address
    // fields.
    EXPECT_EQ(settingsU32(built, 0x7FC), 3661u);
    EXPECT_EQ(le::getU32(built.AuxSettingsImage.usedBytes(), 0x7FC), 3535u);
    EXPECT_EQ(built.EnabledRules, 2);
    EXPECT_EQ(built.Functions, 2);
    EXPECT_EQ(built.EnabledChannels, 3);
}

TEST_F(SampleConfiguration, RulesFunctionsAndChannelsAreEncoded) {
    const BuiltImages& built = *images;
    using Bytes = std::vector<std::uint8_t>;
    auto rule0 = ruleBytesOf(built, 0), rule1 = ruleBytesOf(built, 1);
    // Rules are 20 bytes each. Rule 0 holds 1000 (0xE8 0x03) and 5000 (0x88 0x13) as little-endian
    // 32-bit words, and rule 1 holds 2000 and 6000.
    EXPECT_EQ(Bytes(rule0.begin(), rule0.end()),
              (Bytes{0x05, 0x43, 0x04, 0x20, 0xE8, 0x03, 0, 0, 0x88, 0x13, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Bytes(rule1.begin(), rule1.end()),
              (Bytes{0x00, 0x87, 0x01, 0x00, 0xD0, 0x07, 0, 0, 0x70, 0x17, 0, 0, 10, 0, 160, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(allZero(ruleBytesOf(built, 2)));

    auto function1 = functionBytesOf(built, 1), function2 = functionBytesOf(built, 2);
    // Functions are 12 bytes each, with the value as a little-endian float in bytes 4 to 7:
    // 0x40000000 is 2.0 and 0x41480000 is 12.5. The 66 is the Group 3 channel address.
    EXPECT_EQ(Bytes(function1.begin(), function1.end()),
              (Bytes{2, 17, 1, 0, 0x00, 0x00, 0x00, 0x40, 66, 254, 0, 0}));
    EXPECT_EQ(Bytes(function2.begin(), function2.end()),
              (Bytes{0, 1, 0, 0, 0x00, 0x00, 0x48, 0x41, 12, 0, 0, 0}))
        << "12,5 is read as 12.5 whatever the separator";
    EXPECT_TRUE(allZero(functionBytesOf(built, 0)));
    EXPECT_TRUE(allZero(functionBytesOf(built, 3)));

    // With the bits from the channel table tests, 0x800C is enabled plus min-max value and recall
    // min-max, 0x8010 is enabled plus recall old, and 0x8001 is enabled plus start break. These
    // three enabled words match EnabledChannels 3.
    EXPECT_EQ(flagWordOf(built, 0), 0x800C);
    EXPECT_EQ(flagWordOf(built, 5), 0x8010);
    EXPECT_EQ(flagWordOf(built, 63), 0x8001);
    for (std::size_t word : {1u, 4u, 6u, 62u, 64u, 80u})
        EXPECT_EQ(flagWordOf(built, word), 0) << word;
}

// The main settings start at 0x2000. Any differing byte must lie in one of the four 4-byte address
// fields or in the checksum from 0x7FC, and the aux copy holds 0x310000-range addresses where the
// main copy has 0x66000 and up.
TEST_F(SampleConfiguration, TheSettingsCopiesDifferOnlyInAddressesAndChecksum) {
    const auto main = images->ConfigImage.usedBytes().subspan(0x2000, 0x800);
    const auto aux = images->AuxSettingsImage.usedBytes();
    std::vector<std::size_t> differing;
    for (std::size_t offset = 0; offset < 0x800; ++offset)
        if (main[offset] != aux[offset]) differing.push_back(offset);
    for (std::size_t offset : differing) {
        const bool inAddress = (offset >= 0x5FC && offset < 0x600) || (offset >= 0x62C && offset < 0x630) ||
                               (offset >= 0x640 && offset < 0x644) || (offset >= 0x70C && offset < 0x710) ||
                               offset >= 0x7FC;
        EXPECT_TRUE(inAddress) << "offset 0x" << std::hex << offset;
    }
    EXPECT_EQ(le::getU32(aux, 0x62C), 0x310000u);
    EXPECT_EQ(le::getU32(aux, 0x640), 0x311400u);
    EXPECT_EQ(le::getU32(aux, 0x5FC), 0x312000u);
    EXPECT_EQ(le::getU32(aux, 0x70C), 0x350000u);
}

// The expected bytes are main bytes 0 to 0x1FFF followed by the flag words at 0x2800 to 0x28FF,
// 0x2100 bytes in all.
TEST_F(SampleConfiguration, TheTablesImageIsTheMainImageWithoutItsSettings) {
    const auto main = bytesOf(images->ConfigImage);
    std::vector<std::uint8_t> expected(main.begin(), main.begin() + 0x2000);
    expected.insert(expected.end(), main.begin() + 0x2800, main.begin() + 0x2900);
    EXPECT_EQ(bytesOf(images->AuxTablesImage), expected);
}

// The checksum is the plain 32-bit sum of the settings bytes before it, 0x2000 to 0x27FB, stored
// little-endian at 0x27FC.
TEST_F(SampleConfiguration, TheStoredChecksumIsTheSumOfTheBlock) {
    const auto main = images->ConfigImage.usedBytes();
    std::uint32_t sum = 0;
    for (std::size_t offset = 0x2000; offset <= 0x27FB; ++offset)
        sum += main[offset];
    EXPECT_EQ(le::getU32(main, 0x27FC), sum);
}

// Building the sample first must not carry into the empty build, which still gives checksum 5061
// and zero tables. Rebuilding the sample gives the same bytes again.
TEST(GoldenImages, ABuildStartsFromResetBlocks) {
    const BuiltImages first = buildFolder(kData / "sample");
    TempDir empty;
    const BuiltImages second = buildFolder(empty.path());
    EXPECT_EQ(second.ConfigChecksum, 5061u);
    EXPECT_TRUE(allZero(second.ConfigImage.usedBytes().subspan(0, 0x2000)));
    EXPECT_EQ(bytesOf(buildFolder(kData / "sample").ConfigImage), bytesOf(first.ConfigImage))
        << "builds repeat exactly";
}

} // namespace
} // namespace corvane::testing
