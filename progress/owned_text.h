// A text the progress panel keeps its own heap copy of.
#pragma once

namespace vesk::progress {

class OwnedText {
public:
    OwnedText() = default;
    OwnedText(const OwnedText &) = delete;
    OwnedText &operator=(const OwnedText &) = delete;
    ~OwnedText();

    // A fresh copy of text, or none for a null or empty text. When no copy can be
    // allocated the field is left empty.
    void set(const char *text);
    const char *get() const { return copy_; }  // null when none

private:
    char *copy_ = nullptr;
};

}  // namespace vesk::progress
