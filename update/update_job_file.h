#pragma once
// The update job file Ethernet_Update.xml beside the executable: everything the external updater
// needs (device address, ports, one operation per file to write into flash) in one XML file.
#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace corvane {

// The choices the job is written from.
struct UpdateJob {
    std::filesystem::path MasterDir;  // firmware files
    std::filesystem::path ProjectDir; // the active configuration; its bin folder holds the images
    std::string IpAddress;            // the four address fields as typed, joined by "."
    int OptionIndex = 0;              // kUpdateFirmwareAndConfiguration ... kUpdateNoSelection
    bool ReadBack = true;
};

// Fills `document` (cleared first) with the job; throws XmlTextError naming the element of a value (the
// address as typed, a folder) that an XML file cannot hold.
void buildUpdateJob(pugi::xml_document& document, const UpdateJob& job);

// The files the job names (firmware in MASTER, images in the bin folder) that are not there, each once,
// in job order: the updater would meet them only on the device's way.
std::vector<std::filesystem::path> missingJobFiles(const UpdateJob& job);

// Writes appDir/Ethernet_Update.xml, replacing any earlier job whole; throws FileError on failure, also for
// a value an XML file cannot hold (the earlier job then stays).
void Compile_XML_Parameter(const UpdateJob& job, const std::filesystem::path& appDir);

} // namespace corvane
