/*
 * Turns an UpdateJob into the updater's XML job document and finds which of the files it names are
 * absent. The writer and the missing-file check walk the same two operation tables, main first,
 * then auxiliary. Both keep only the rows whose content the chosen option includes and resolve
 * each row's file through filePath, so the files checked are exactly the files the document names.
 * Compile_XML_Parameter builds and serializes the document inside the callback it hands to
 * writeXmlText.
 */
#include "update/update_job_file.h"

#include "common/utf8_path.h"
#include "common/xml_file.h"
#include "update/update_job_layout.h"

#include <algorithm>
#include <span>

namespace corvane {

namespace {

// Firmware rows resolve against MasterDir directly and configuration rows against the kBinFolder
// subfolder of ProjectDir. For example, M3 with ProjectDir /p gives
// /p/kBinFolder/kConfigImageFile.
std::string filePath(const JobOperation& operation, const UpdateJob& job) {
    const std::filesystem::path folder =
        operation.folder == JobFolder::Master ? job.MasterDir : job.ProjectDir / kBinFolder;
    return pathText(folder / operation.fileName);
}

// Firmware rows send the device to the application afterwards only under the firmware-only option.
// With firmware and configuration, that step is left to the configuration rows marked Always (M3,
// A4).
std::string_view goToAppAfter(const JobOperation& operation, const UpdateJob& job) {
    switch (operation.goToAppAfter) {
    case GoToAppAfter::OnFirmwareOption:
        return job.OptionIndex == kUpdateFirmware ? "1" : "0";
    case GoToAppAfter::Always:
        return "1";
    case GoToAppAfter::Never:
        return "0";
    }
    // Reached only for a value outside the three enumerators.
    return "0";
}

// Only the file name, start address, bank type, CSS fields, read-back and go-to-app texts vary
// with the row or the job. Every other element gets the same fixed text, or none, for each
// operation.
void appendOperation(pugi::xml_node operations, const JobOperation& operation, const UpdateJob& job) {
    pugi::xml_node node = operations.append_child("Operation");
    node.append_child("Ope_Protection_Enabled");
    appendTextElement(node, "Ope_GoToBoot_Before", "0");
    appendTextElement(node, "Ope_GoToApp_Before", "0");
    node.append_child("Ope_IP_Address");
    appendTextElement(node, "Ope_Port", "2008");
    appendTextElement(node, "Ope_Port_Sec", "2007");
    appendTextElement(node, "Ope_Erase_Memory", "0");
    appendTextElement(node, "Ope_FileName", filePath(operation, job));
    appendTextElement(node, "Ope_Start_Address", operation.startAddress);
    appendTextElement(node, "Ope_Memory_Type", "0");
    appendTextElement(node, "Ope_Bank_Type", operation.bankType);
    appendTextElement(node, "Ope_Read_Back", job.ReadBack ? "1" : "0");
    appendTextElement(node, "Ope_Write_CSS", operation.writeCss);
    appendTextElement(node, "Ope_Address_CSS", operation.addressCss);
    appendTextElement(node, "Ope_Command_CSS", "0x0B");
    // Only A1, A3 and A4 set writesInternalData, and they get these four elements just before
    // Ope_GoToApp_After.
    if (operation.writesInternalData) {
        appendTextElement(node, "Ope_Write_Internal_Data", "0");
        appendTextElement(node, "Ope_WID_Address", "0x78200");
        appendTextElement(node, "Ope_WID_Command", "0x0B");
        node.append_child("Ope_WID_Data");
    }
    appendTextElement(node, "Ope_GoToApp_After", goToAppAfter(operation, job));
}

// Firmware operations come first in each section, so filtering the table keeps the file order.
void appendOperations(pugi::xml_node parent, std::span<const JobOperation> table, const UpdateJob& job) {
    pugi::xml_node operations = parent.append_child("Operations");
    for (const JobOperation& operation : table)
        if (optionIncludes(job.OptionIndex, operation.content)) appendOperation(operations, operation, job);
}

} // namespace

void buildUpdateJob(pugi::xml_document& document, const UpdateJob& job) {
    // Clearing first lets a reused document be rebuilt without keeping nodes from an earlier job.
    document.reset();
    pugi::xml_node root = document.append_child("Ethernet_Update");
    appendTextElement(root, "Version", "1000");
    appendTextElement(root, "Title", "Telvornet - QS51207 Ethernet Update");
    appendTextElement(root, "IP_Address_Dev", job.IpAddress);
    appendTextElement(root, "Application_Port", "10000");
    appendTextElement(root, "Boot_Port", "2008");
    appendTextElement(root, "Boot_Port_Sec", "2007");
    appendTextElement(root, "Address_Protection", "0x78000");
    appendTextElement(root.append_child("Protections"), "Protection", "0x168");
    appendOperations(root, kMainOperations, job);

    // The auxiliary operations get their own section with its own protection address, placed after
    // the main section's Operations.
    pugi::xml_node auxiliary = root.append_child("ESP32");
    appendTextElement(auxiliary, "Address_Protection", "0x7800");
    appendOperations(auxiliary, kAuxOperations, job);
}

std::vector<std::filesystem::path> missingJobFiles(const UpdateJob& job) {
    std::vector<std::filesystem::path> missing;
    auto look = [&](std::span<const JobOperation> table) {
        for (const JobOperation& operation : table) {
            // This is the same filter the writer uses, so rows the job does not write are never
            // reported.
            if (!optionIncludes(job.OptionIndex, operation.content)) continue;
            const std::filesystem::path file = filePath(operation, job);
            std::error_code ignored;
            // The error_code overload returns false on error, so a file that cannot be checked is
            // listed as missing.
            if (std::filesystem::is_regular_file(file, ignored)) continue;
            // The web files image is named by both M2 and A2, so this check lists it once; the
            // order is that of first appearance.
            if (std::find(missing.begin(), missing.end(), file) == missing.end()) missing.push_back(file);
        }
    };
    look(kMainOperations);
    look(kAuxOperations);
    return missing;
}

void Compile_XML_Parameter(const UpdateJob& job, const std::filesystem::path& appDir) {
    // The document exists only inside the callback; only its serialized text leaves it.
    writeXmlText(appDir / kUpdateJobFileName, [&] {
        pugi::xml_document document;
        buildUpdateJob(document, job);
        return serializeXml(document);
    });
}

} // namespace corvane
