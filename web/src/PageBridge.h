// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calls between the core and the page's scripts. Texts go to the page as JSON (pure
// ASCII, see JsonText); texts come back as Latin-1 bytes in a block the page allocates:
// a 32-bit length, then the bytes. The calls that wait (a dialog, a pause that lets the
// page paint) suspend the core through Asyncify until the page answers.

#include <optional>
#include <string>
#include <string_view>

namespace hc11::web {

struct PageEvent;

// Shows the changes a collect wrote.
void pageApply(std::string_view json);
// A modal message box; returns the index of the answer (MsgAnswer).
int pageShowMessage(std::string_view json);
// A modal input box; the text typed, "" on Cancel.
std::string pageAskInput(std::string_view json);
// The Open and Save As dialogs; the path of the file in the page's file system.
std::optional<std::string> pageAskOpen(std::string_view json);
std::optional<std::string> pageAskSave(std::string_view json);
// Hands a listing to the browser's print dialog.
void pagePrint(std::string_view json);
// Lets the page paint and take input, then returns.
void pagePause();
// Sleeps until the page has an event for the core or `ms` milliseconds have passed, the
// page painting and taking input meanwhile.
void pageWaitForEvent(int ms);
// The next event the page holds, if any.
std::optional<PageEvent> pageTakeEvent();
// A timer the page ticks went away.
void pageTimerGone(int id);
// The application ended (E&xit): the page says so and takes no more input.
void pageEnded();
// Milliseconds on the page's clock.
double pageNow();

}  // namespace hc11::web
