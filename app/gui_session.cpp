/*
 * For this object's lifetime, an offscreen QGuiApplication is created when the process has none,
 * and a message handler prints only critical and fatal Qt messages to stderr. Destroying the
 * object ends that application and reinstates the previous handler.
 */
#include "app/gui_session.h"

#include <QGuiApplication>
#include <cstdio>

namespace corvane {

namespace {

char kProgram[] = "corvane";
char kPlatformOption[] = "-platform";
char kOffscreen[] = "offscreen";

void onlyCritical(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

GuiSession::GuiSession() : argv_{kProgram, kPlatformOption, kOffscreen, nullptr} {
    // If an application already exists, nothing is installed and the destructor does nothing.
    if (QCoreApplication::instance()) return;
    previousHandler_ = qInstallMessageHandler(onlyCritical);
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

GuiSession::~GuiSession() {
    if (!application_) return;
    application_.reset();
    qInstallMessageHandler(previousHandler_);
}

} // namespace corvane
