// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop platform: Qt message and input boxes, file dialogs, the default printer,
// the Qt event loop and QTimer-driven model timers.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>

#include "controls/Control.h"
#include "platform/Platform.h"

class QInputDialog;
class QPainter;
class QTimer;

namespace hc11::qt {

class Preferences;

// Shown as the title of every box that does not bring its own.
inline constexpr const char* kApplicationTitle = "68HC11 CPU";

// "Description (*.a11)|*.a11|Other (*.asm)|*.asm" -> "Description (*.a11);;Other (*.asm)".
// Qt takes the patterns from the parentheses of each entry, so they are always rebuilt
// from the pattern half ("*.a;*.b" becomes "(*.a *.b)").
QString toQtFilter(std::string_view filter);

// The buttons of a set, left to right, with the answer each one gives.
std::vector<std::pair<QMessageBox::StandardButton, MsgAnswer>> messageButtons(MsgButtons set);

// The box showMessage runs, built but not shown, so it can be checked without a modal loop.
std::unique_ptr<QMessageBox> buildMessageBox(const MessageBoxRequest& request);
// The answer for the button the user pressed; a box closed without one counts as its
// Cancel, or as its default button when it has no Cancel.
MsgAnswer answerFor(const QMessageBox& box, const QAbstractButton* clicked);
std::unique_ptr<QInputDialog> buildInputDialog(const InputBoxRequest& request);
// The core's text of what was typed into the box the request asked for.
std::string InputAnswerText(const QString& typed, const InputBoxRequest& request);

// Draws a job: one call of newPage between pages, one text line per job line. When the
// longest page would run past the bottom of the device, every page is drawn scaled so that
// it fits, rather than losing its last lines.
void renderJob(QPainter& painter, const PrintJob& job, const std::function<void()>& newPage);
// Prints a job into a PDF file; false when the file could not be written.
bool printToPdf(const PrintJob& job, const QString& path);

// The Open and Save As dialogs, built but not shown: the filter, the initial name, and for
// saving the question before an existing file is replaced.
// `startFolder`, when not empty, is where a dialog whose initial name names no folder opens.
std::unique_ptr<QFileDialog> buildFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode,
                                             const QString& startFolder = {});
// Where a dialog opens: the folder last used, unless the initial name brings its own or
// that folder has gone; "" leaves it to Qt.
QString startFolderFor(const std::string& initialName, const QString& lastFolder);

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    MsgAnswer showMessage(const MessageBoxRequest& request) override;
    std::string askInput(const InputBoxRequest& request) override;
    std::optional<std::string> askOpenPath(const FileDialogRequest& request) override;
    std::optional<std::string> askSavePath(const FileDialogRequest& request) override;
    void print(const PrintJob& job) override;
    // Lets pending events run when a few milliseconds have passed since they last did: a
    // run yields at every line, and letting events run costs more than the line.
    void yield() override;
    // Events run on the clock's pace, not the yields' count.
    bool yieldsMayBeBatched() const override { return true; }
    // Calls between the first two readings of the clock, and the least time between two
    // event runs. The calls between readings then follow the caller's pace, so the clock is
    // read about every kClockReadEvery whether a yield comes every few nanoseconds (a free
    // run) or every few microseconds (a file's reading); always an odd count, so the lines of
    // a short loop that are running when events run are not always the same.
    static constexpr int kYieldsPerClockCheck = 15;
    static constexpr std::chrono::milliseconds kEventInterval{4};
    // Events that took long (the views repainting much of the window) wait longer for the
    // next run, so they cost the caller about a twentieth of its time, though never more
    // than kLongestEventInterval apart, so a click still reaches a run at once.
    static constexpr int kEventsShare = 20;
    static constexpr std::chrono::milliseconds kLongestEventInterval{40};
    // The least time from one event run to the next, after one that took `took`.
    static std::chrono::steady_clock::duration eventIntervalAfter(std::chrono::steady_clock::duration took);
    static constexpr std::chrono::microseconds kClockReadEvery{50};
    static constexpr int kMostYieldsPerClockCheck = 4095;
    // Sleeps in the event loop until an event arrives (a timer's tick, a click) or the
    // timeout passes, and lets the events run.
    void waitForEvents(std::chrono::milliseconds timeout) override;
    // While assistive technology is reading the window, the events are let run a little
    // longer, as long as its questions keep coming, up to this much at each yield.
    static constexpr std::chrono::milliseconds kQuestionsBudget{6};
    // Whether assistive technology is reading the window: Qt's own answer, or a test's.
    std::function<bool()> assistiveTechnologyListening = [] { return QAccessible::isActive(); };
    // The timer must be detached before it is destroyed.
    void attachTimer(Timer& timer) override;
    void detachTimer(Timer& timer) override;
    void seedRandomFromClock() override;
    double nextRandom() override;
    // The file dialogs start in the folder last used and keep the one chosen there; until
    // this is called they start where Qt puts them.
    void rememberFolders(Preferences& preferences) { preferences_ = &preferences; }

private:
    // Answers the questions of assistive technology that come one after another, each sent
    // once the last was answered: a screen reader reads the window at its own pace during
    // a run or a wait instead of one answer per yield.
    void answerQuestionsInTurn();
    // No printer installed: the listing can go into a PDF file instead.
    void offerPdf(const PrintJob& job);
    std::optional<std::string> askPath(const FileDialogRequest& request, QFileDialog::AcceptMode mode);

    struct TimerLink {
        QTimer* qtimer;  // owned; deleted later, as a tick may be what detaches it
        Signal<Property>::Connection connection;
    };
    static void follow(Timer& timer, QTimer& qtimer);

    std::map<Timer*, TimerLink> timers_;
    // Ends a wait for events that nothing else ends; made on first use.
    std::unique_ptr<QTimer> wakeUp_;
    Preferences* preferences_ = nullptr;
    std::mt19937 random_;
    // Follows the caller's pace: doubles or halves the calls between clock readings when
    // two readings came much closer or much further apart than kClockReadEvery.
    void paceClockReadings(std::chrono::steady_clock::time_point now);
    // Pacing of yields: calls since the clock was last read, how many calls wait for the
    // next reading, when the clock was read and when events last ran.
    int yieldsUnchecked_ = 0;
    int yieldsPerClockCheck_ = kYieldsPerClockCheck;
    std::chrono::steady_clock::time_point clockReadAt_{};
    std::chrono::steady_clock::time_point eventsRanAt_{};
    std::chrono::steady_clock::duration eventInterval_ = kEventInterval;
};

}  // namespace hc11::qt
