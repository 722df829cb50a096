// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/WebPlatform.h"

#include "controls/Timer.h"
#include "web/src/PageBridge.h"

namespace hc11::web {

namespace {

// Carries the program's dialogs, printing, pauses and timers to the page, and supplies its random
// numbers. Requests become JSON texts for the page's calls, and the dialogs first send the pending
// view changes. The yields of a run lead now and then to a pause, which, like waitForEvents, sends
// the changes, gives the page its turn and then dispatches the events it holds. Timers are bound
// as views without a form.
MsgAnswer answerOf(int index) {
    if (index < static_cast<int>(MsgAnswer::OK) || index > static_cast<int>(MsgAnswer::No)) return MsgAnswer::Cancel;
    return static_cast<MsgAnswer>(index);
}

// Returns a reference, so the fallback is static and the caller's title must outlive the result.
const std::string& titleOr(const std::string& title) {
    static const std::string kTitle = kApplicationTitle;
    return title.empty() ? kTitle : title;
}

void writeFileRequest(const FileDialogRequest& request, JsonText& out) {
    out.beginObject().member("filter", request.filter).member("initialName", request.initialName).endObject();
}

}  // namespace

MsgAnswer WebPlatform::showMessage(const MessageBoxRequest& request) {
    // Called before the changes are sent and before the wait, so a time taken in the hook includes
    // neither.
    if (onMessage) onMessage(request);
    // Has to come before the page call, because the core is suspended until the answer and could
    // not send the changes meanwhile.
    showChanges();
    JsonText json;
    json.beginObject();
    json.member("text", request.text).member("title", titleOr(request.title));
    json.member("buttons", ButtonsName(request.buttons)).member("icon", IconName(request.icon));
    json.member("defaultButton", request.defaultButton);
    json.endObject();
    return answerOf(pageShowMessage(json.text()));
}

std::string WebPlatform::askInput(const InputBoxRequest& request) {
    showChanges();
    JsonText json;
    json.beginObject();
    json.member("prompt", request.prompt).member("title", titleOr(request.title));
    json.member("defaultText", request.defaultText);
    json.endObject();
    return pageAskInput(json.text());
}

std::optional<std::string> WebPlatform::askOpenPath(const FileDialogRequest& request) {
    showChanges();
    JsonText json;
    writeFileRequest(request, json);
    return pageAskOpen(json.text());
}

std::optional<std::string> WebPlatform::askSavePath(const FileDialogRequest& request) {
    showChanges();
    JsonText json;
    writeFileRequest(request, json);
    return pageAskSave(json.text());
}

void WebPlatform::print(const PrintJob& job) {
    JsonText json;
    json.beginObject().member("fontName", job.fontName).member("fontSize", job.fontSize);
    json.key("pages").beginArray();
    for (const auto& page : job.pages) {
        json.beginArray();
        for (const std::string& line : page) json.value(line);
        json.endArray();
    }
    json.endArray().endObject();
    pagePrint(json.text());
}

void WebPlatform::yield() {
    // A run yields at every line; the clock is read now and then, and the page gets its
    // turn about once a frame.
    if (++yieldsUnchecked_ < kYieldsPerClockCheck) return;
    // Starts over even if no pause is due yet, so the next clock reading is a full
    // kYieldsPerClockCheck calls away.
    yieldsUnchecked_ = 0;
    if (pageNow() - pausedAt_ < kPauseEveryMs) return;
    pause();
}

void WebPlatform::pause() {
    showChanges();
    pagePause();
    // Read after the page's turn, so that the time the page took does not count towards the next
    // pause.
    pausedAt_ = pageNow();
    while (std::optional<PageEvent> event = pageTakeEvent()) events_.dispatch(*event);
}

void WebPlatform::waitForEvents(std::chrono::milliseconds timeout) {
    showChanges();
    pageWaitForEvent(static_cast<int>(timeout.count()));
    pausedAt_ = pageNow();
    while (std::optional<PageEvent> event = pageTakeEvent()) events_.dispatch(*event);
}

void WebPlatform::runPendingEvents() {
    while (std::optional<PageEvent> event = pageTakeEvent()) events_.dispatch(*event);
    // Comes after the events, so that what their handlers changed goes out in the same call.
    showChanges();
}

void WebPlatform::showChanges() {
    if (views_.collect(changes_)) pageApply(changes_.text());
}

void WebPlatform::attachTimer(Timer& timer) { views_.bindControl(timer, 0); }

void WebPlatform::detachTimer(Timer& timer) {
    // An id of 0 means the timer is not bound, and nothing is done. The id is read first because
    // forget drops it.
    if (const int id = views_.idOf(timer)) {
        pageTimerGone(id);
        views_.forget(timer);
    }
}

void WebPlatform::seedRandomFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the upper half of the count into the lower, as the seed may keep only 32 bits.
    random_.seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

double WebPlatform::nextRandom() {
    // 32 random bits over 2^32: never reaches 1.
    return static_cast<double>(random_()) / 4294967296.0;
}

}  // namespace hc11::web
