#include "tests/support/BoxDescription.h"

namespace hc11::test {

const char* IconName(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::None: return "none";
        case MsgIcon::Stop: return "stop";
        case MsgIcon::Question: return "question";
        case MsgIcon::Exclamation: return "exclamation";
        case MsgIcon::Information: return "information";
    }
    return "?";
}

const char* ButtonsName(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OK: return "OK";
        case MsgButtons::OKCancel: return "OKCancel";
        case MsgButtons::AbortRetryIgnore: return "AbortRetryIgnore";
        case MsgButtons::YesNoCancel: return "YesNoCancel";
        case MsgButtons::YesNo: return "YesNo";
        case MsgButtons::RetryCancel: return "RetryCancel";
    }
    return "?";
}

std::string Describe(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons) {
    return "[" + title + "|" + IconName(icon) + "|" + ButtonsName(buttons) + "] " + text;
}

std::string Describe(const ShownBox& box) { return Describe(box.text, box.title, box.icon, box.buttons); }

}  // namespace hc11::test
