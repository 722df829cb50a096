#pragma once
// The program's character output: every character OUTA appends to the status box, in
// order. Clearing the box, and the hints the window writes there, are not output.

#include <string>

#include "controls/TextBox.h"

namespace hc11::batch {

class StatusOutput {
public:
    explicit StatusOutput(TextBox& status) : status_(status), shown_(status.text()) {
        status_.textChanged.connect([this] { follow(); });
    }
    StatusOutput(const StatusOutput&) = delete;
    StatusOutput& operator=(const StatusOutput&) = delete;

    const std::string& characters() const { return characters_; }

private:
    // OUTA puts the text back with one character more; anything else replaces it.
    void follow() {
        const std::string& now = status_.text();
        if (now.size() == shown_.size() + 1 && now.starts_with(shown_)) characters_.push_back(now.back());
        shown_ = now;
    }

    TextBox& status_;
    std::string shown_;
    std::string characters_;
};

}  // namespace hc11::batch
