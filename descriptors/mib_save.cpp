/*
 * Handles the MIB button. It asks for a target through the platform's save dialog and confirms
 * replacement of an existing file. It then loads SNMP_Trap.xml, collects the objects, copies their
 * descriptions into the caller's name lists and writes the Gateway form. Any FileError, MibError
 * included, is shown to the user and reported as Failed.
 */
#include "descriptors/mib_save.h"

#include "common/file_error.h"
#include "common/replace_file_question.h"
#include "descriptors/mib_file.h"
#include "descriptors/mib_source.h"

namespace corvane {

namespace {

std::vector<std::string> descriptionsOf(const std::vector<MibObject>& objects) {
    std::vector<std::string> descriptions;
    descriptions.reserve(objects.size());
    for (const MibObject& object : objects)
        descriptions.push_back(object.description);
    return descriptions;
}

} // namespace

MibSaveOutcome SaveMibFile(const std::filesystem::path& projectDir, const std::filesystem::path& snmpTrapPath,
                           MibNameLists names, const TextSource& texts, Platform& platform) {
    // Without file dialogs there is no way to ask for a path, so this counts as a cancel.
    if (!platform.files) return MibSaveOutcome::Cancelled;
    FileDialogs::Request request;
    request.startFolder = projectDir;
    request.filter = kMibFileFilter;
    request.defaultExtension = kMibFileExtension;
    const std::optional<std::filesystem::path> chosen = platform.files->saveFile(request);
    if (!chosen) return MibSaveOutcome::Cancelled;

    if (!mayReplaceFile(*platform.prompts, texts[kTextReplaceMibFile], *chosen))
        return MibSaveOutcome::NotReplaced;
    // The lists are emptied before anything can fail, so a load or collect error leaves them empty
    // rather than holding the previous module's names.
    names.inputs.clear();
    names.outputs.clear();
    try {
        const MibObjects objects = CollectMibObjects(loadMibSource(snmpTrapPath));
        // These are descriptions, not names: an entry without a description contributes an empty
        // string. They are stored before the write, so a write failure still leaves them filled.
        names.inputs = descriptionsOf(objects.inputs);
        names.outputs = descriptionsOf(objects.outputs);
        // The form is not passed, so the button always writes the Gateway form.
        WriteMibFile(*chosen, objects);
    } catch (const FileError& error) { // a MibError too
        platform.prompts->error(error.what());
        return MibSaveOutcome::Failed;
    }
    return MibSaveOutcome::Written;
}

} // namespace corvane
