/*
 * Parses a command's words against a spec of Arguments and renders the same spec as a usage line.
 * segments() cuts the spec into single positionals and blocks of consecutive options;
 * parseArguments first scans for "--help", then walks the segments in order with one Parser, whose
 * word cursor and collected Arguments are shared by every segment. An option block consumes words
 * while they look like options, a positional consumes the words that don't, and any word left over
 * at the end makes the usage bad.
 */
#include "cli/argument_spec.h"

#include <algorithm>

namespace corvane::cli {

namespace {

// A word in an option's place: anything that starts like one, so a mistyped option is never a file name.
bool looksLikeOption(const std::string& word) {
    // A single dash is enough, while isOption needs two, so "-x" is never taken as a positional
    // and is rejected as an unknown option.
    return word.starts_with("-");
}

// The spec cut where positionals stand: each positional alone, the options between them one block.
std::vector<ArgumentSpec> segments(ArgumentSpec spec) {
    // For the spec CONFIG_DIR, --out, --smiv2, FILE the result is [CONFIG_DIR], [--out, --smiv2],
    // [FILE].
    std::vector<ArgumentSpec> result;
    for (std::size_t first = 0; first < spec.size();) {
        std::size_t end = first + 1;
        if (spec[first].isOption())
            while (end < spec.size() && spec[end].isOption())
                ++end;
        result.push_back(spec.subspan(first, end - first));
        first = end;
    }
    return result;
}

const Argument* findOption(ArgumentSpec spec, std::string_view name) {
    const auto found = std::find_if(spec.begin(), spec.end(), [&](const Argument& argument) {
        return argument.isOption() && argument.name == name;
    });
    return found == spec.end() ? nullptr : &*found;
}

// "--help" where an option could stand, not as the value of the option before it.
bool asksForHelp(ArgumentSpec spec, const std::vector<std::string>& words) {
    // Searches the whole spec, not one block: "--out --help" skips "--help" as the value of --out
    // and returns false, while a positional word is never skipped.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--help") return true;
        const Argument* option = findOption(spec, words[i]);
        if (option && !option->value.empty()) ++i;
    }
    return false;
}

// Every option of the block given as often as it may be: the required ones, each run of Together options all
// or none.
bool blockComplete(ArgumentSpec block, const Arguments& given) {
    // A Once option missing fails the block; Optional and Repeated options may be absent.
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (block[i].occurs == Occurs::Once && !given.has(block[i].name)) return false;
        if (block[i].occurs != Occurs::Together) continue;
        std::size_t end = i;
        std::size_t present = 0;
        // Counts how many of one run of adjacent Together options were given; with three in the
        // run and two given, 2 != 3 and the block fails.
        for (; end < block.size() && block[end].occurs == Occurs::Together; ++end)
            if (given.has(block[end].name)) ++present;
        if (present != 0 && present != end - i) return false;
        // Set to the run's last index so the loop's increment resumes just after the run.
        i = end - 1;
    }
    return true;
}

// Holds a reference to the words, which must outlive the parser, and a cursor that only moves
// forward across all segments.
class Parser {
  public:
    explicit Parser(const std::vector<std::string>& words) : words_(words) {}

    bool options(ArgumentSpec block) {
        // Stops at the first word not starting with "-", leaving it for the next positional.
        while (next_ < words_.size() && looksLikeOption(words_[next_])) {
            const Argument* option = findOption(block, words_[next_]);
            // A known option belonging to a different block still fails here, so options must
            // appear between the positionals where the spec puts them.
            if (!option) return false;
            if (option->occurs != Occurs::Repeated && parsed_.has(option->name)) return false;
            if (option->value.empty()) {
                parsed_.add(option->name, "");
                ++next_;
                continue;
            }
            // An option that needs a value but is the last word makes the usage bad.
            if (next_ + 1 >= words_.size()) return false;
            parsed_.add(option->name, words_[next_ + 1]);
            next_ += 2;
        }
        return blockComplete(block, parsed_);
    }

    bool positional(const Argument& argument) {
        std::size_t taken = 0;
        // Takes one word, and keeps taking only for OneOrMore; it stops at any word that looks
        // like an option.
        while (nextIsWord() && (taken == 0 || argument.occurs == Occurs::OneOrMore)) {
            parsed_.add(argument.name, words_[next_++]);
            ++taken;
        }
        // Only an Optional positional may take no word.
        return taken > 0 || argument.occurs == Occurs::Optional;
    }

    bool allTaken() const { return next_ == words_.size(); }
    Arguments& parsed() { return parsed_; }

  private:
    bool nextIsWord() const { return next_ < words_.size() && !looksLikeOption(words_[next_]); }

    const std::vector<std::string>& words_;
    std::size_t next_ = 0;
    Arguments parsed_;
};

} // namespace

// front() is reached only for a name that add() has stored, so the vector holds at least one
// value; the static empty string gives a reference that stays valid.
const std::string& Arguments::value(std::string_view name) const {
    static const std::string kNone;
    const auto found = values_.find(name);
    return found == values_.end() ? kNone : found->second.front();
}

const std::vector<std::string>& Arguments::values(std::string_view name) const {
    static const std::vector<std::string> kNone;
    const auto found = values_.find(name);
    return found == values_.end() ? kNone : found->second;
}

// Each call appends, so a Repeated option keeps every value in order and a flag gets one empty
// value per time given.
void Arguments::add(std::string_view name, std::string value) {
    values_[std::string(name)].push_back(std::move(value));
}

ParseResult parseArguments(ArgumentSpec spec, const std::vector<std::string>& words) {
    // Checked before any parsing, so "--help" yields Help even when the other words would be bad
    // usage.
    if (asksForHelp(spec, words)) return {ParseResult::Kind::Help, {}};
    Parser parser(words);
    for (ArgumentSpec segment : segments(spec)) {
        const bool fits =
            segment.front().isOption() ? parser.options(segment) : parser.positional(segment.front());
        if (!fits) return {ParseResult::Kind::BadUsage, {}};
    }
    // Words left after the last segment, e.g. a second word for a Once positional, make the usage
    // bad.
    if (!parser.allTaken()) return {ParseResult::Kind::BadUsage, {}};
    return {ParseResult::Kind::Parsed, std::move(parser.parsed())};
}

std::string usageText(ArgumentSpec spec) {
    std::string text;
    for (std::size_t i = 0; i < spec.size(); ++i) {
        const Argument& argument = spec[i];
        std::string words(argument.name);
        if (!argument.value.empty()) words += ' ' + std::string(argument.value);
        // A run of adjacent Together arguments shares one pair of brackets: --a A and --b B render
        // as "[--a A --b B]".
        const bool opensGroup =
            argument.occurs == Occurs::Together && (i == 0 || spec[i - 1].occurs != Occurs::Together);
        const bool closesGroup = argument.occurs == Occurs::Together &&
                                 (i + 1 == spec.size() || spec[i + 1].occurs != Occurs::Together);
        switch (argument.occurs) {
        case Occurs::Once:
            break;
        case Occurs::Optional:
            words = '[' + words + ']';
            break;
        case Occurs::Together:
            words = (opensGroup ? "[" : "") + words + (closesGroup ? "]" : "");
            break;
        case Occurs::Repeated:
            words = '[' + words + "]...";
            break;
        // No brackets, since at least one word is required: "NAME...".
        case Occurs::OneOrMore:
            words += "...";
            break;
        }
        if (!text.empty()) text += ' ';
        text += words;
    }
    return text;
}

} // namespace corvane::cli
