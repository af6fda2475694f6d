#pragma once
// A QGuiApplication for a program without windows that prints through Qt (fonts, painting): made only when
// the process has no Qt application yet, on the offscreen platform, so it needs no display. Meanwhile Qt's
// warnings about the desktop session (no runtime folder, no display) are kept off the program's output.
#include <QtGlobal>
#include <memory>

class QGuiApplication;

namespace corvane {

class GuiSession {
  public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

  private:
    int argc_ = 3;
    char* argv_[4];
    std::unique_ptr<QGuiApplication> application_;
    QtMessageHandler previousHandler_ = nullptr;
};

} // namespace corvane
