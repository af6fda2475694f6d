#pragma once
// What corvane-cli prints reaches a terminal: a control character taken from a file (an EDE object's name, a
// cell, a path) could move the cursor, retitle the window or worse. Every control character but tab, line
// feed and carriage return is printed escaped, as \x1b; the C1 controls (U+0080 to U+009F, which some
// terminals obey as well) as their two UTF-8 bytes, \xc2\x9b.
#include <streambuf>
#include <string>

namespace corvane::cli {

class EscapingBuffer : public std::streambuf {
  public:
    explicit EscapingBuffer(std::streambuf* target) : target_(target) {}
    ~EscapingBuffer() override { flushPending(); }
    EscapingBuffer(const EscapingBuffer&) = delete;
    EscapingBuffer& operator=(const EscapingBuffer&) = delete;

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        put(static_cast<unsigned char>(traits_type::to_char_type(c)));
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        for (std::streamsize i = 0; i < count; ++i)
            put(static_cast<unsigned char>(text[i]));
        return count;
    }
    int sync() override {
        flushPending();
        return target_->pubsync();
    }

  private:
    static std::string escaped(unsigned char byte) {
        static constexpr char kDigits[] = "0123456789abcdef";
        return {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
    }
    static bool isControl(unsigned char byte) {
        return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
    }
    void write(const std::string& text) {
        target_->sputn(text.data(), static_cast<std::streamsize>(text.size()));
    }
    // A lead byte 0xC2 waits for the next byte: with 0x80 to 0x9F it starts a C1 control.
    void put(unsigned char byte) {
        if (pendingLead_) {
            pendingLead_ = false;
            if (byte >= 0x80 && byte <= 0x9F) {
                write(escaped(0xC2) + escaped(byte));
                return;
            }
            target_->sputc(static_cast<char>(0xC2));
        }
        if (byte == 0xC2)
            pendingLead_ = true;
        else if (isControl(byte))
            write(escaped(byte));
        else
            target_->sputc(static_cast<char>(byte));
    }
    void flushPending() {
        if (pendingLead_) target_->sputc(static_cast<char>(0xC2));
        pendingLead_ = false;
    }

    std::streambuf* target_;
    bool pendingLead_ = false;
};

} // namespace corvane::cli
