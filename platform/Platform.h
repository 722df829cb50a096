// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one seam between the core and whatever shows it: boxes, dialogs, printing,
// the event loop, timers and the random source. The Qt front end implements it for the
// desktop; tests use a scripted implementation.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hc11 {

class Timer;

enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Stop, Question, Exclamation, Information };
enum class MsgAnswer { OK, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageBoxRequest {
    std::string text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    std::string title;      // empty: the application's own title
    int defaultButton = 0;  // index into the button set
};

// What an input box gives for a character the files' single-byte encoding lacks (ASCII SUB),
// when the question asks for it to be marked; otherwise such a character reads as "?".
inline constexpr char kMissingCharacter = '\x1A';

struct InputBoxRequest {
    std::string prompt;
    std::string title;      // empty: the application's own title
    std::string defaultText;
    bool marksMissingCharacters = false;  // a name the files must keep as typed
};

struct FileDialogRequest {
    std::string filter;     // "Description (*.ext)|*.ext|..."
    std::string initialName;
};

struct PrintJob {
    std::string fontName;
    int fontSize = 0;
    std::vector<std::vector<std::string>> pages;  // lines of each page
};

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box; returns the button pressed.
    virtual MsgAnswer showMessage(const MessageBoxRequest& request) = 0;
    // Modal input box; returns the text typed, "" on Cancel.
    virtual std::string askInput(const InputBoxRequest& request) = 0;
    // Common file dialogs; no value when the user cancels.
    virtual std::optional<std::string> askOpenPath(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> askSavePath(const FileDialogRequest& request) = 0;
    // Sends a job to the default printer.
    virtual void print(const PrintJob& job) = 0;
    // Lets pending window events (and timer ticks) run, then returns.
    virtual void yield() = 0;
    // Whether a run may yield only every few thousand lines instead of at every line: true
    // when a yield's work is paced by the clock, or there is none (no timer, no scripted
    // step), so that nothing can tell the two apart but the time events wait.
    virtual bool yieldsMayBeBatched() const = 0;
    // A timed wait's step: sleeps until the next window event or timer tick arrives, or
    // until `timeout` has passed, lets what arrived run, then returns. It must not spin:
    // the caller calls it again until its own deadline. A platform without an event loop
    // fires the next timer that is due at once, as its yield does.
    virtual void waitForEvents(std::chrono::milliseconds timeout) = 0;
    // Makes the platform deliver the timer's ticks while it is enabled.
    virtual void attachTimer(Timer& timer) = 0;
    virtual void detachTimer(Timer& timer) = 0;
    // Clock-seeded pseudo-random numbers in [0, 1).
    virtual void seedRandomFromClock() = 0;
    virtual double nextRandom() = 0;
};

// The first button of a set: what a box answers when nobody chooses (OK, Yes, Abort, Retry).
constexpr MsgAnswer FirstButton(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OK:
        case MsgButtons::OKCancel: return MsgAnswer::OK;
        case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
        case MsgButtons::YesNoCancel:
        case MsgButtons::YesNo: return MsgAnswer::Yes;
        case MsgButtons::RetryCancel: return MsgAnswer::Retry;
    }
    return MsgAnswer::OK;
}

// The names of icons and button sets, as records and descriptions of boxes give them.
constexpr std::string_view IconName(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Stop: return "stop";
        case MsgIcon::Question: return "question";
        case MsgIcon::Exclamation: return "exclamation";
        case MsgIcon::Information: return "information";
        case MsgIcon::None: break;
    }
    return "none";
}
constexpr std::string_view ButtonsName(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OKCancel: return "OKCancel";
        case MsgButtons::AbortRetryIgnore: return "AbortRetryIgnore";
        case MsgButtons::YesNoCancel: return "YesNoCancel";
        case MsgButtons::YesNo: return "YesNo";
        case MsgButtons::RetryCancel: return "RetryCancel";
        case MsgButtons::OK: break;
    }
    return "OK";
}

// Shorthand for the common box shapes.
inline MessageBoxRequest messageBox(std::string text, MsgButtons buttons, MsgIcon icon,
                                    std::string title) {
    return MessageBoxRequest{std::move(text), buttons, icon, std::move(title), 0};
}

}  // namespace hc11
