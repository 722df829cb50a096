// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/WindowResize.h"

#include <algorithm>

namespace hc11 {

namespace {
// Lays out the main window whenever its client size changes. The constructor hooks the window's
// resize event to Form_Resize, which places the status box first and works out the other heights
// from its new top.
constexpr int kMinimumListHeight = 30;
constexpr int kGapAboveStatus = 1;
}  // namespace

// With statusTop 400 and labelsTop 250 the result is 149; with statusTop 270 the difference of 19
// is raised to 30.
int LowerListHeight(int statusTop, int labelsTop) {
    return std::max(statusTop - labelsTop - kGapAboveStatus, kMinimumListHeight);
}

WindowResize::WindowResize(Form& window, TextBox& status, ListBox& addressLabels, ListBox& equates, Grid& ramGrid,
                           ListBox& instructionList)
    : status_(status),
      addressLabels_(addressLabels),
      equates_(equates),
      ramGrid_(ramGrid),
      instructionList_(instructionList) {
    window.onResize = [this](int width, int height) { Form_Resize(width, height); };
}

void WindowResize::Form_Resize(int clientWidth, int clientHeight) {
    if (clientWidth <= 0 || clientHeight <= 0) return;
    status_.setTop(clientHeight - status_.height());
    status_.setWidth(clientWidth);
    const int labelsTop = addressLabels_.top();
    const int h = LowerListHeight(status_.top(), labelsTop);
    // Gives the instruction list the same bottom edge as the lower lists: labelsTop 250, h 149 and
    // a list top of 50 make 349, ending at 399. A result of zero or less keeps the old height.
    const int listHeight = h + labelsTop - instructionList_.top();
    if (listHeight > 0) instructionList_.setHeight(listHeight);
    const int listWidth = clientWidth - instructionList_.left();
    if (listWidth > 0) instructionList_.setWidth(listWidth);
    for (Control* lower : {static_cast<Control*>(&addressLabels_), static_cast<Control*>(&equates_),
                           static_cast<Control*>(&ramGrid_)}) {
        lower->setHeight(h);
    }
}

}  // namespace hc11
