/*
 * Links the writes' separated-names notice to the program's warning boxes. The start call stores
 * the prompts and texts in atomic pointers and installs a notice. That notice queues the warning
 * onto the application object's thread, capturing only the path's text; the count of other names
 * goes unused. The queued call reloads both pointers, so one still queued after a stop shows
 * nothing.
 */
#include "common/separated_names_warning.h"

#include "common/separated_names.h"
#include "common/utf8_path.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <string>

namespace corvane {

namespace {

constexpr int kSeparatedNamesText = 1166;

std::atomic<Prompts*> shownBy{nullptr};
std::atomic<const TextSource*> wordedBy{nullptr};

// Queued to the program's thread: a write never waits for the box, and a write of another thread is told too.
void tellSeparatedNames(const std::filesystem::path& path, std::uintmax_t) {
    auto* application = QCoreApplication::instance();
    if (!application || !shownBy.load() || !wordedBy.load()) return;
    QMetaObject::invokeMethod(
        application,
        [text = pathText(path)] {
            Prompts* prompts = shownBy.load();
            const TextSource* texts = wordedBy.load();
            if (prompts && texts) prompts->warning((*texts)[kSeparatedNamesText] + "\n" + text);
        },
        Qt::QueuedConnection);
}

} // namespace

void showSeparatedNamesWarnings(Prompts& prompts, const TextSource& texts) {
    shownBy.store(&prompts);
    wordedBy.store(&texts);
    setSeparatedNamesNotice(tellSeparatedNames);
}

void stopSeparatedNamesWarnings() {
    // The notice is removed before the pointers are cleared, so no later write queues anything
    // new.
    setSeparatedNamesNotice(nullptr);
    shownBy.store(nullptr);
    wordedBy.store(nullptr);
}

} // namespace corvane
