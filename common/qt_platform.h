/*
 * Declares the Qt implementations of the platform's prompts, file dialogs and URL opener.
 */
#pragma once
// The real message boxes, file dialogs and URL opener of the running configurator.
#include "common/platform.h"
#include "common/risk_question.h"

class QWidget;

namespace corvane {

// Because it also implements RiskQuestion, the dynamic_cast in the free confirmRisk finds it, and
// the user gets the named buttons instead of a plain Yes/No question.
class QtPrompts : public Prompts, public RiskQuestion {
  public:
    void error(const std::string& text) override;
    void warning(const std::string& text) override;
    void information(const std::string& text) override;
    bool confirm(const std::string& text) override;
    bool confirmRisk(const std::string& text, const std::string& proceed, const std::string& cancel) override;
};

class QtFileDialogs : public FileDialogs {
  public:
    std::optional<std::filesystem::path> saveFile(const Request& request) override;
    std::optional<std::filesystem::path> openFile(const Request& request) override;
};

class DesktopUrlOpener : public UrlOpener {
  public:
    void open(const std::string& url) override;
};

} // namespace corvane
