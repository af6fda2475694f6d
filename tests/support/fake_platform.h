#pragma once
// Scriptable stand-ins for the platform facilities, for tests.
#include "common/platform.h"
#include "common/risk_question.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvane::testing {

// Records every message box and answers confirmations from a script (Yes when the script is empty).
class FakePrompts : public Prompts, public RiskQuestion {
  public:
    struct Shown {
        std::string kind; // "error", "warning", "information", "confirm" or "risk"
        std::string text;
        std::vector<std::string> buttons{}; // a risk's: proceed, then cancel
    };
    std::vector<Shown> shown;
    std::deque<bool> answers;

    void error(const std::string& text) override { shown.push_back({"error", text}); }
    void warning(const std::string& text) override { shown.push_back({"warning", text}); }
    void information(const std::string& text) override { shown.push_back({"information", text}); }
    bool confirm(const std::string& text) override {
        shown.push_back({"confirm", text});
        return answer();
    }
    bool confirmRisk(const std::string& text, const std::string& proceed,
                     const std::string& cancel) override {
        shown.push_back({"risk", text, {proceed, cancel}});
        return answer();
    }
    bool answer() {
        if (answers.empty()) return true;
        const bool next = answers.front();
        answers.pop_front();
        return next;
    }
    std::string lastText() const { return shown.empty() ? std::string() : shown.back().text; }
};

// Records every file dialog and answers from a script: a path is the file chosen, nullopt (or an empty
// script) is Cancel.
class FakeFileDialogs : public FileDialogs {
  public:
    struct Shown {
        std::string kind; // "save" or "open"
        Request request;
    };
    std::vector<Shown> shown;
    std::deque<std::optional<std::filesystem::path>> answers;

    std::optional<std::filesystem::path> saveFile(const Request& request) override {
        return answer("save", request);
    }
    std::optional<std::filesystem::path> openFile(const Request& request) override {
        return answer("open", request);
    }

  private:
    std::optional<std::filesystem::path> answer(const char* kind, const Request& request) {
        shown.push_back({kind, request});
        if (answers.empty()) return std::nullopt;
        auto chosen = answers.front();
        answers.pop_front();
        return chosen;
    }
};

class FakeUrlOpener : public UrlOpener {
  public:
    std::vector<std::string> opened;
    void open(const std::string& url) override { opened.push_back(url); }
};

class FakeRegionalSettings : public RegionalSettings {
  public:
    char separator = '.';
    char decimalSeparator() override { return separator; }
};

} // namespace corvane::testing
