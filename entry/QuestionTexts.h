// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an entry asks and tells: the prompts, titles and default answers of its input
// boxes, and its message boxes, as one table.

#include <array>
#include <string>
#include <string_view>

#include "machine/Codes.h"
#include "platform/Platform.h"

namespace hc11::ask {

// An input box.
struct Question {
    std::string_view prompt;
    std::string_view title;  // empty: given where it is asked
    std::string_view defaultText;
    bool hexHint = false;    // a number: the prompt closes with how to type hexadecimal
    bool name = false;       // a name the files keep: characters they lack come marked
};

// A message box.
struct Notice {
    std::string_view text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string_view title;  // empty: the application's own
};

// Closes the number prompts.
inline constexpr std::string_view kHexHint = "\r\nFor hex put $ infront.";

// The operand question of each addressing mode 0-4; the title is the mode's description
// followed by kModeTitleSuffix.
inline constexpr std::array<Question, 5> kOperand{{
    {" Enter Immediate value.", "", "0", true},
    {" Enter single byte direct address.", "", "0", true},
    {" Enter extended address.", "", "0", true},
    {" Enter X index offset.", "", "0", true},
    {" Enter Y index offset.", "", "0", true},
}};
inline constexpr std::string_view kModeTitleSuffix = " Mode ";

inline constexpr Question kOrigin{" Enter origin for data (FCB)< $1f0 ", "ORG", "$00", true};
inline constexpr Question kComment{"Enter a comment.* not needed", "Comment", ""};
inline constexpr Question kLabelName{"Enter Label Name", "Label", "", false, true};
// The title is the equate's name.
inline constexpr Question kEquateValue{" Enter label's value.", "", "0", true};

inline constexpr Notice kNoTargetLine{"No Instruction to branch to.  Will use 0", MsgButtons::OK, MsgIcon::Stop,
                                      "Error"};
inline constexpr Notice kPickTargetLine{"Select line from instructions", MsgButtons::OK, MsgIcon::Stop,
                                        "Branch target"};
inline constexpr Notice kNoLabels{"No Labels to use.  Will use 0", MsgButtons::OK, MsgIcon::Stop, "Error"};
inline constexpr Notice kPickEquate{"Select label from Equates", MsgButtons::OK, MsgIcon::Stop, "Label"};
inline constexpr Notice kPickAddressLabel{"Select label from Addresses", MsgButtons::OK, MsgIcon::Stop,
                                          "Address Label"};
// The title is "Using " and the cut name.
inline constexpr Notice kNameCut{"Equate labels must be =< 6 chars.", MsgButtons::OKCancel, MsgIcon::None, "Using "};
// Names a save could not keep as typed: a blank or tab splits a source line's fields, and a
// control character or one the files' encoding lacks does not come back.
inline constexpr Notice kNameBlank{"Equate labels must not contain blanks.", MsgButtons::OKCancel, MsgIcon::None,
                                   "Error"};
inline constexpr Notice kNameUnkept{"Equate labels must not contain characters a file cannot keep.",
                                    MsgButtons::OKCancel, MsgIcon::None, "Error"};
inline constexpr Notice kEquateTooLarge{"Number too large.", MsgButtons::OKCancel, MsgIcon::None, "Error"};

// What an operand picked from nowhere records.
inline constexpr std::string_view kNothingPicked = "NONE:ERR";

inline constexpr int kNameLength = 6;
// The last origin FCB may use: the ports start at $1F0.
inline constexpr int kLastOrigin = 0x1EF;
// Equate values are 16 bits.
inline constexpr int kEquateLimit = 65536;

inline InputBoxRequest inputBox(const Question& q, std::string_view title) {
    std::string prompt(q.prompt);
    if (q.hexHint) prompt += kHexHint;
    return InputBoxRequest{std::move(prompt), std::string(title), std::string(q.defaultText), q.name};
}
inline InputBoxRequest inputBox(const Question& q) { return inputBox(q, q.title); }

inline MsgAnswer show(Platform& platform, const Notice& n, std::string_view titleTail = {}) {
    return platform.showMessage(
        messageBox(std::string(n.text), n.buttons, n.icon, std::string(n.title) + std::string(titleTail)));
}

}  // namespace hc11::ask
