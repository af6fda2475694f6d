// Configuration archives: the round trip, and every archive a restore refuses without leaving anything behind
// (traversal, links, devices, a zip bomb, too many files, a missing or altered file, a newer format, a name
// taken, an archive cut short, a restore interrupted by a full disk).
#include "app/archive_manifest.h"
#include "app/configuration_archive.h"
#include "app/configuration_list.h"
#include "app/libarchive_zip_codec.h"
#include "common/sha256.h"
#include "tests/support/faults.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <map>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using Kind = ArchiveError::Kind;

// One entry of a zip written by hand, as a hostile or damaged archive would hold it.
struct ZipEntry {
    // The type defaults to a regular file; a symbolic link needs AE_IFLNK together with a target.
    ZipEntry(std::string entryName, std::string content, unsigned entryType = AE_IFREG,
             std::string target = {})
        : name(std::move(entryName)), bytes(std::move(content)), type(entryType), link(std::move(target)) {}
    std::string name;
    std::string bytes;
    unsigned type;
    std::string link; // the target of a symbolic link
};

// The write callback libarchive calls with each chunk: it appends the chunk to the std::string
// passed as client data and reports every byte as written.
la_ssize_t append(archive*, void* target, const void* bytes, size_t size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    return static_cast<la_ssize_t>(size);
}

// The zip with the Unix mode of `name` in its central directory changed: what no writer of ours makes, but a
// hostile archive can hold (a device file).
std::string withUnixMode(std::string zip, const std::string& name, unsigned mode) {
    // Walks each zip central directory header (signature PK\1\2); the name length is the
    // little-endian pair at offsets 28 and 29, and the name starts at offset 46.
    const std::string signature("PK\x01\x02", 4);
    for (std::size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 4)) {
        const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(zip[at + offset]); };
        const std::size_t nameLength = byte(28) | std::size_t(byte(29)) << 8;
        if (zip.compare(at + 46, nameLength, name) != 0) continue;
        // Offsets 40 and 41 are the upper half of the external attributes, which zip uses for the
        // Unix mode, so only the low 16 bits of mode are stored.
        zip[at + 40] = static_cast<char>(mode & 0xFF);
        zip[at + 41] = static_cast<char>(mode >> 8);
    }
    return zip;
}

std::string zipOf(const std::vector<ZipEntry>& entries) {
    std::string out;
    archive* zip = archive_write_new();
    archive_write_set_format_zip(zip);
    // With one byte per block the last block is not padded, so the string holds exactly the
    // archive's bytes; the truncation test depends on this.
    archive_write_set_bytes_in_last_block(zip, 1);
    archive_write_open(zip, &out, nullptr, append, nullptr);
    for (const ZipEntry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.c_str());
        archive_entry_set_filetype(entry, e.type);
        archive_entry_set_perm(entry, 0644);
        if (!e.link.empty()) archive_entry_set_symlink(entry, e.link.c_str());
        // Each entry gets mode 0644 and its exact size; a link writes no data because its bytes
        // are empty.
        archive_entry_set_size(entry, static_cast<la_int64_t>(e.bytes.size()));
        archive_write_header(zip, entry);
        if (!e.bytes.empty()) archive_write_data(zip, e.bytes.data(), e.bytes.size());
        archive_entry_free(entry);
    }
    archive_write_close(zip);
    archive_write_free(zip);
    return out;
}

// Every file under `folder` by its name there, with its bytes: what diff -r compares, on every system.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
    // Only regular files are listed, so empty folders do not count, and the keys use '/' on every
    // system, making the maps comparable.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).generic_string()] = readFile(entry.path());
    return files;
}

// The files with a manifest that names each of them truly.
std::vector<ZipEntry> withManifest(std::vector<ZipEntry> files, int format = kArchiveFormat) {
    // The manifest is inserted at the front, so index 0 is the manifest and the given files follow
    // in their order; format can be raised to build an archive from a newer writer.
    ArchiveManifest manifest;
    manifest.format = format;
    manifest.configuration = "Plant";
    for (const ZipEntry& file : files)
        manifest.files.push_back({file.name, file.bytes.size(), sha256Hex(file.bytes)});
    files.insert(files.begin(), {std::string(kManifestName), manifestXml(manifest)});
    return files;
}

class ConfigurationArchive : public ::testing::Test {
  protected:
    static const ZipCodec& zip() { return libarchiveZipCodec(); }
    void SetUp() override {
        // PROJECTS exists and starts empty, so expectNothingRestored can require it to be empty
        // after a refusal.
        fs::create_directories(projects());
        dir.write("Plant/ParGen.xml", "<Par_Gen><IP_ADDRESS>10.0.0.1</IP_ADDRESS></Par_Gen>");
        dir.write("Plant/DALI_Access.xml", "<DALI_Access/>");
        dir.write("Plant/deployments.xml", "<Deployments Format=\"1\"/>");
        // The explicit length 9 keeps the NUL byte that the literal contains, so binary content
        // goes through the round trip.
        dir.write("Plant/bin/bank.bin", std::string("\x01\x00\xff image", 9));
    }
    fs::path projects() const { return dir / "PROJECTS"; }
    // Nothing at all in PROJECTS, not even a hidden temporary folder.
    void expectNothingRestored() const {
        // The message is only evaluated when the folder is not empty, so dereferencing the first
        // entry always finds a leftover to print.
        EXPECT_TRUE(fs::is_empty(projects())) << fs::directory_iterator(projects())->path();
    }
    void expectRefused(const std::string& archive, Kind kind, const std::string& subject,
                       const std::string& name = "") const {
        // Any outcome other than an ArchiveError fails: a return is reported as "restored", and
        // any other exception escapes to gtest. Kinds are compared as ints so that a mismatch
        // prints readably.
        try {
            restoreConfiguration(zip(), archive, projects(), name);
            ADD_FAILURE() << "restored";
        } catch (const ArchiveError& error) {
            EXPECT_EQ(int(error.kind()), int(kind)) << describe(error);
            EXPECT_EQ(error.subject(), subject);
        }
    }
    testing::TempDir dir;
};

TEST_F(ConfigurationArchive, RoundTripUnderANewNameIsEqualFileForFile) {
    const fs::path archive = dir / "Plant.corvane";
    writeConfigurationArchive(zip(), dir / "Plant", archive);
    // An empty name restores under the name the archive records, which is "Plant".
    EXPECT_EQ(restoreConfigurationFile(zip(), archive, projects(), ""), "Plant"); // the archived name
    EXPECT_EQ(restoreConfigurationFile(zip(), archive, projects(), "Plant 2"), "Plant 2");
    for (const char* restored : {"Plant", "Plant 2"}) {
        EXPECT_EQ(filesUnder(projects() / restored), filesUnder(dir / "Plant"));
#ifndef _WIN32
        // diff -r also compares folders, so it catches an extra empty folder that filesUnder would
        // miss.
        const auto diff = testing::runProgram(
            "/usr/bin/diff", {"-r", (dir / "Plant").string(), (projects() / restored).string()});
        EXPECT_EQ(diff.exitCode, 0) << diff.out << diff.err;
#endif
    }
    EXPECT_EQ(listConfigurations(projects()), (std::vector<std::string>{"Plant", "Plant 2"}));
}

TEST_F(ConfigurationArchive, OnlyTheConfigurationsFilesAreArchivedNeverWhatALinkNames) {
    dir.write("Plant/notes.txt", "not a configuration file");
    dir.write("Plant/other/x.xml", "<x/>");
    dir.write("secret.xml", "<secret/>");
#ifndef _WIN32 // the Windows C++ library makes no symbolic links
    // The link lives inside the configuration but points outside it; the restored list below shows
    // that neither the link nor its target's content was archived.
    fs::create_symlink(dir / "secret.xml", dir / "Plant" / "SNMP_Trap.xml");
#endif
    // notes.txt and other/x.xml are left out as well, so only the configuration's own files and
    // bin come back.
    restoreConfiguration(zip(), archiveConfiguration(zip(), dir / "Plant"), projects(), "Copy");
    std::vector<std::string> restored;
    for (const auto& entry : fs::recursive_directory_iterator(projects() / "Copy"))
        restored.push_back(entry.path().lexically_relative(projects() / "Copy").generic_string());
    std::sort(restored.begin(), restored.end());
    EXPECT_EQ(restored, (std::vector<std::string>{"DALI_Access.xml", "ParGen.xml", "bin", "bin/bank.bin",
                                                  "deployments.xml"}));
}

TEST_F(ConfigurationArchive, UnsafeEntriesAreRefused) {
    // Builds a valid archive and then marks ParGen.xml as a character or block device in its
    // central directory, which libarchive's writer cannot produce.
    const auto device = [](unsigned mode) {
        return withUnixMode(zipOf(withManifest({{"ParGen.xml", "x"}})), "ParGen.xml", mode);
    };
    const struct {
        std::string archive;
        std::string subject;
    } cases[] = {
        {zipOf(withManifest({{"../evil.xml", "x"}})), "../evil.xml"},
        {zipOf(withManifest({{"/tmp/evil.xml", "x"}})), "/tmp/evil.xml"},
        {zipOf(withManifest({{"bin/../../evil.xml", "x"}})), "bin/../../evil.xml"},
        {zipOf(withManifest({{"sub/dir/evil.xml", "x"}})), "sub/dir/evil.xml"},
        {zipOf(withManifest({{"..\\evil.xml", "x"}})), "../evil.xml"}, // read as a separator
        {zipOf(withManifest({{"C:evil.xml", "x"}})), "C:evil.xml"},
        {zipOf(withManifest({{"ParGen.xml", "", AE_IFLNK, "/etc/passwd"}})), "ParGen.xml"},
        {device(AE_IFCHR | 0644), "ParGen.xml"},
        {device(AE_IFBLK | 0644), "ParGen.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        expectRefused(c.archive, Kind::UnsafeEntry, c.subject);
        expectNothingRestored();
        // None of the refused paths left a file beside PROJECTS.
        EXPECT_FALSE(fs::exists(dir / "evil.xml"));
    }
}

TEST_F(ConfigurationArchive, ManifestAndFilesMustAgree) {
    const std::vector<ZipEntry> files = {{"ParGen.xml", "<Par_Gen/>"}, {"bin/bank.bin", "image"}};
    std::vector<ZipEntry> altered = withManifest(files);
    // Index 2 is bin/bank.bin because the manifest sits at index 0; the size still matches, so
    // only the digest check can catch this.
    altered[2].bytes = "imagf"; // same size, another digest
    std::vector<ZipEntry> missing = withManifest(files);
    // Removes bin/bank.bin from the entries while the manifest still lists it.
    missing.pop_back();
    std::vector<ZipEntry> extra = withManifest(files);
    extra.push_back({"KNX_SetAccess.xml", "<planted/>"});
    std::vector<ZipEntry> twice = withManifest(files);
    // Appends a second ParGen.xml entry; it is refused with the same kind as a file that is not in
    // the manifest.
    twice.push_back(twice[1]);
    const struct {
        const char* what;
        std::vector<ZipEntry> entries;
        Kind kind;
        std::string subject;
    } cases[] = {
        {"altered", altered, Kind::AlteredFile, "bin/bank.bin"},
        {"missing", missing, Kind::MissingFile, "bin/bank.bin"},
        {"not in the manifest", extra, Kind::AlteredFile, "KNX_SetAccess.xml"},
        {"twice", twice, Kind::AlteredFile, "ParGen.xml"},
        {"newer format", withManifest(files, kArchiveFormat + 1), Kind::NewerFormat,
         std::to_string(kArchiveFormat + 1)},
        {"no manifest", files, Kind::NotAnArchive, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectRefused(zipOf(c.entries), c.kind, c.subject);
        expectNothingRestored();
    }
}

TEST_F(ConfigurationArchive, NotAZipOrCutShortIsNotAnArchive) {
    const std::string whole = archiveConfiguration(zip(), dir / "Plant");
    // Covers no bytes at all, a local header signature followed by garbage, and two truncations of
    // a valid archive.
    for (const std::string& bytes : {std::string(), std::string("PK\x03\x04 garbage"),
                                     whole.substr(0, whole.size() / 2), whole.substr(0, 100)}) {
        expectRefused(bytes, Kind::NotAnArchive, "");
        expectNothingRestored();
    }
}

TEST_F(ConfigurationArchive, SizesAndCountsAreBounded) {
    // A zip bomb: 65 MiB of zeros compress to a few dozen KB.
    std::vector<ZipEntry> bomb = withManifest({{"bin/bank.bin", std::string(kArchiveEntryLimit + 1, '\0')}});
    const std::string bombZip = zipOf(bomb);
    // The compressed archive stays small, so the refusal must come from the inflated size of the
    // entry and not from the archive's size.
    EXPECT_LT(bombZip.size(), 1024u * 1024u);
    expectRefused(bombZip, Kind::TooLarge, "bin/bank.bin");
    // The same bomb whose headers claim 1000 bytes: never inflated beyond the claim, refused as damaged.
    std::string lying = bombZip;
    // Overwrites the uncompressed size of bin/bank.bin with 1000 (little-endian E8 03 00 00) in
    // every header of that entry; 12 is the length of the name being matched.
    const auto claim = [&](const std::string& signature, std::size_t sizeAt, std::size_t nameAt) {
        for (std::size_t at = lying.find(signature); at != std::string::npos;
             at = lying.find(signature, at + 4)) {
            if (lying.compare(at + nameAt, 12, "bin/bank.bin") != 0) continue;
            const char thousand[4] = {static_cast<char>(0xE8), 0x03, 0, 0};
            lying.replace(at + sizeAt, 4, thousand, 4);
        }
    };
    // In the local header the compressed size is at offset 18 and the uncompressed size at 22; in
    // the central directory they are at 20 and 24.
    claim(std::string("PK\x03\x04", 4), 22, 30); // local header
    claim(std::string("PK\x01\x02", 4), 24, 46); // central directory
    expectRefused(lying, Kind::NotAnArchive, "");
    // Files each under the limit, together over the total (limits made small: the real ones are data).
    std::vector<ZipEntry> parts;
    for (int i = 0; i < 5; ++i)
        parts.push_back({"bin/part" + std::to_string(i) + ".bin", std::string(300, 'x')});
    try {
        // Five files of 300 bytes each exceed the small total, and no single file is to blame, so
        // the subject is empty.
        restoreConfiguration(zip(), zipOf(withManifest(parts)), projects(), "",
                             ArchiveLimits{2000, 1200, 10});
        ADD_FAILURE() << "restored";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(int(error.kind()), int(Kind::TooLarge));
        EXPECT_EQ(error.subject(), "");
    }
    std::vector<ZipEntry> count;
    // Using <= produces one file more than the limit allows, not counting the manifest.
    for (std::size_t i = 0; i <= kArchiveEntryCountLimit; ++i)
        count.push_back({"bin/" + std::to_string(i) + ".bin", "x"});
    expectRefused(zipOf(withManifest(count)), Kind::TooManyFiles, "");
    expectNothingRestored();
}

TEST_F(ConfigurationArchive, AnExistingConfigurationIsNeverReplaced) {
    const std::string archive = archiveConfiguration(zip(), dir / "Plant");
    // A configuration named Plant already exists, so restoring under the archived name must leave
    // its ParGen.xml untouched.
    dir.write("PROJECTS/Plant/ParGen.xml", "mine");
    expectRefused(archive, Kind::NameTaken, "Plant");
    // The name ".." is refused as invalid, so a restore cannot write into the parent of PROJECTS.
    expectRefused(archive, Kind::InvalidName, "..", "..");
    EXPECT_EQ(readFile(projects() / "Plant" / "ParGen.xml"), "mine");
    EXPECT_EQ(restoreConfiguration(zip(), archive, projects(), "Plant B"), "Plant B");
}

// A disk that fills half-way through: the temporary folder goes, nothing is listed.
TEST_F(ConfigurationArchive, AnInterruptedRestoreLeavesNothing) {
#ifdef _WIN32
    GTEST_SKIP() << "the full disk is a file size limit in a child process, which Windows does not have";
#else
    dir.write("Plant/bin/bank.bin", std::string(200000, 'x'));
    const std::string archive = archiveConfiguration(zip(), dir / "Plant");
    // The size limit is applied in a child process so it cannot affect the test process; 0 means
    // refused with WriteFailed and nothing left, 3 means the restore succeeded, and 4 means the
    // wrong kind or leftovers.
    const int code = testing::inChild([&] {
        // The 200000-byte bank.bin is larger than this limit, so the write has to fail partway
        // through the restore.
        if (!testing::limitFileSize(100000)) return testing::kFaultUnavailable;
        try {
            restoreConfiguration(zip(), archive, projects(), "");
            return 3;
        } catch (const ArchiveError& error) {
            return error.kind() == Kind::WriteFailed && fs::is_empty(projects()) ? 0 : 4;
        }
    });
    if (code == testing::kFaultUnavailable) GTEST_SKIP() << "no file size limit here";
    EXPECT_EQ(code, 0);
#endif
}

} // namespace
} // namespace corvane
