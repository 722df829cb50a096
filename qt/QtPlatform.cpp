// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/QtPlatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

#include "controls/Timer.h"
#include "qt/Preferences.h"
#include "qt/RefreshTick.h"
#include "qt/Text.h"

namespace hc11::qt {

namespace {

// Carries out the program's platform requests with Qt. Boxes and dialogs are built by free
// functions, then run modally on the active window, and their results are turned back into the
// core's answers, strings and file-system paths. Printing draws through renderJob, to a printer
// or, when none is installed, to a PDF the person agrees to. During long work, yield uses a call
// count and then the clock to decide when events may run, and waitForEvents resets that pacing.
// Each attached model timer drives its own QTimer until it is detached.
QString titleOrDefault(const std::string& title) {
    return title.empty() ? QString::fromLatin1(kApplicationTitle) : toQString(title);
}

QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Stop: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct StandardAnswer {
    QMessageBox::StandardButton button;
    MsgAnswer answer;
};
// Read from button to answer by answerOf; a button not listed here yields nullopt, and answerFor
// then falls back to its other rules.
constexpr StandardAnswer kStandardAnswers[] = {
    {QMessageBox::Ok, MsgAnswer::OK},       {QMessageBox::Cancel, MsgAnswer::Cancel},
    {QMessageBox::Abort, MsgAnswer::Abort}, {QMessageBox::Retry, MsgAnswer::Retry},
    {QMessageBox::Ignore, MsgAnswer::Ignore}, {QMessageBox::Yes, MsgAnswer::Yes},
    {QMessageBox::No, MsgAnswer::No},
};

std::optional<MsgAnswer> answerOf(QMessageBox::StandardButton button) {
    for (const StandardAnswer& entry : kStandardAnswers) {
        if (entry.button == button) return entry.answer;
    }
    return std::nullopt;
}

// Null when no window of the application is active; the callers then leave their box without a
// parent.
QWidget* dialogParent() { return QApplication::activeWindow(); }

}  // namespace

// The text is read in pairs split at "|": "Source (*.a;*.b)|*.a;*.b" has its parentheses cut off,
// its patterns joined with a space, and comes out as "Source (*.a *.b)". Pairs are joined with
// ";;", the separator Qt expects between filters.
QString toQtFilter(std::string_view filter) {
    const QStringList parts = toQString(filter).split(QLatin1Char('|'));
    QStringList entries;
    // A dangling description without its pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) pattern = pattern.trimmed();
        patterns.removeAll(QString());
        // A pattern half of only blanks and semicolons leaves nothing to match, so the whole pair
        // is skipped.
        if (patterns.isEmpty()) continue;
        // The description usually repeats the patterns in parentheses; Qt reads its
        // patterns from there, so that copy is replaced by the real ones.
        if (description.endsWith(QLatin1Char(')'))) {
            const qsizetype open = description.lastIndexOf(QLatin1Char('('));
            const QString inner = description.mid(open);
            // Only parentheses holding a wildcard count as a copy of the patterns: "Notes (old)"
            // with "*.txt" stays whole and becomes "Notes (old) (*.txt)". The test on open covers
            // a closing parenthesis that has no opening one.
            if (open >= 0 && (inner.contains(QLatin1Char('*')) || inner.contains(QLatin1Char('?')))) {
                description = description.left(open).trimmed();
            }
        }
        const QString joined = patterns.join(QLatin1Char(' '));
        entries << (description.isEmpty() ? joined : description + QStringLiteral(" (") + joined + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

// The order matters beyond layout: buildMessageBox uses defaultButton as an index into this list,
// and its first entry is the fallback default.
std::vector<std::pair<QMessageBox::StandardButton, MsgAnswer>> messageButtons(MsgButtons set) {
    using B = QMessageBox;
    switch (set) {
        case MsgButtons::OK: return {{B::Ok, MsgAnswer::OK}};
        case MsgButtons::OKCancel: return {{B::Ok, MsgAnswer::OK}, {B::Cancel, MsgAnswer::Cancel}};
        case MsgButtons::AbortRetryIgnore:
            return {{B::Abort, MsgAnswer::Abort}, {B::Retry, MsgAnswer::Retry}, {B::Ignore, MsgAnswer::Ignore}};
        case MsgButtons::YesNoCancel:
            return {{B::Yes, MsgAnswer::Yes}, {B::No, MsgAnswer::No}, {B::Cancel, MsgAnswer::Cancel}};
        case MsgButtons::YesNo: return {{B::Yes, MsgAnswer::Yes}, {B::No, MsgAnswer::No}};
        case MsgButtons::RetryCancel: return {{B::Retry, MsgAnswer::Retry}, {B::Cancel, MsgAnswer::Cancel}};
    }
    return {{B::Ok, MsgAnswer::OK}};
}

std::unique_ptr<QMessageBox> buildMessageBox(const MessageBoxRequest& request) {
    auto box = std::make_unique<QMessageBox>();
    box->setIcon(toQtIcon(request.icon));
    box->setWindowTitle(titleOrDefault(request.title));
    // Plain text: a message may contain "<" and must never be read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(normaliseLineBreaks(request.text));

    const auto buttons = messageButtons(request.buttons);
    for (const auto& [button, answer] : buttons) box->addButton(button);
    // The index counts from 0: with YesNoCancel, 1 picks No, while -1 or 3 lies outside the list
    // and picks Yes. The sign is tested before the cast, which would turn a negative number into a
    // huge one.
    const std::size_t defaultIndex =
        request.defaultButton >= 0 && static_cast<std::size_t>(request.defaultButton) < buttons.size()
            ? static_cast<std::size_t>(request.defaultButton)
            : 0;
    box->setDefaultButton(buttons[defaultIndex].first);
    // Escape answers Cancel where there is one, and OK on a box with only OK.
    for (const auto& [button, answer] : buttons) {
        if (answer == MsgAnswer::Cancel) box->setEscapeButton(button);
    }
    if (request.buttons == MsgButtons::OK) box->setEscapeButton(QMessageBox::Ok);
    return box;
}

// Falls back in steps: the clicked button's answer, Cancel if the box has that button, the default
// button's answer, and last OK. A YesNo box without a click therefore gives Yes when Yes is its
// default. The const_cast is there only because standardButton takes a non-const pointer.
MsgAnswer answerFor(const QMessageBox& box, const QAbstractButton* clicked) {
    if (clicked != nullptr) {
        if (auto answer = answerOf(box.standardButton(const_cast<QAbstractButton*>(clicked)))) return *answer;
    }
    if (box.standardButtons() & QMessageBox::Cancel) return MsgAnswer::Cancel;
    if (box.defaultButton() != nullptr) {
        if (auto answer = answerOf(box.standardButton(box.defaultButton()))) return *answer;
    }
    return MsgAnswer::OK;
}

std::unique_ptr<QInputDialog> buildInputDialog(const InputBoxRequest& request) {
    auto dialog = std::make_unique<QInputDialog>();
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(titleOrDefault(request.title));
    dialog->setLabelText(normaliseLineBreaks(request.prompt));
    dialog->setTextValue(toQString(request.defaultText));
    return dialog;
}

std::string InputAnswerText(const QString& typed, const InputBoxRequest& request) {
    return request.marksMissingCharacters ? toCoreStringMarkingMissing(typed) : toCoreString(typed);
}

// One scale serves all pages, taken from the longest: 66 lines of 100 units need 6600, so on a
// device 6000 high everything is drawn at about 0.91. Jobs that fit are never enlarged. Only the
// height is measured, not the width of the lines.
void renderJob(QPainter& painter, const PrintJob& job, const std::function<void()>& newPage) {
    QFont font(toQString(job.fontName));
    if (job.fontSize > 0) font.setPointSize(job.fontSize);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    std::size_t longestPage = 0;
    for (const auto& lines : job.pages) longestPage = std::max(longestPage, lines.size());
    const double needed = static_cast<double>(longestPage) * metrics.lineSpacing();
    // Without a device the available height equals the needed one, which leaves the scale at 1.
    const double available = painter.device() ? painter.device()->height() : needed;
    const double scale = needed > available && needed > 0 ? available / needed : 1.0;
    for (std::size_t page = 0; page < job.pages.size(); ++page) {
        if (page > 0) newPage();
        // This replaces the transform rather than multiplying it, so repeating it for each page
        // does not shrink the pages further.
        if (scale < 1.0) painter.setWorldTransform(QTransform::fromScale(scale, scale));
        // drawText places text by its baseline; starting at 0 would put the first line above the
        // top edge.
        int baseline = metrics.ascent();
        for (const std::string& line : job.pages[page]) {
            // An empty line draws nothing but still moves the baseline, which keeps the job's
            // vertical spacing.
            if (!line.empty()) painter.drawText(0, baseline, toQString(line));
            baseline += metrics.lineSpacing();
        }
    }
}

bool printToPdf(const PrintJob& job, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QPainter painter;
    // begin fails when the output file cannot be opened, so nothing is drawn in that case.
    if (!painter.begin(&printer)) return false;
    renderJob(painter, job, [&printer] { printer.newPage(); });
    return painter.end();
}

QString startFolderFor(const std::string& initialName, const QString& lastFolder) {
    if (lastFolder.isEmpty() || !QFileInfo(lastFolder).isDir()) return {};
    const QString name = QFile::decodeName(initialName.c_str());
    // QFileInfo gives "." as the path of a bare name such as "prog.a11", so that name still opens
    // in the last folder; "src/prog.a11" gives "src" and keeps its own.
    if (!QFileInfo(name).path().isEmpty() && QFileInfo(name).path() != QStringLiteral(".")) return {};
    return lastFolder;
}

std::unique_ptr<QFileDialog> buildFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode,
                                             const QString& startFolder) {
    auto dialog = std::make_unique<QFileDialog>();
    // The folder is set before selectFile below, so that a bare initial name is taken relative to
    // it.
    if (!startFolder.isEmpty()) dialog->setDirectory(startFolder);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(toQtFilter(request.filter));
    // Saving over an existing file asks first.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!request.initialName.empty()) dialog->selectFile(QFile::decodeName(request.initialName.c_str()));
    return dialog;
}

QtPlatform::QtPlatform() = default;

// Disconnecting reaches into each model timer, so those still attached must be alive here. The
// QTimers are deleted at once, which also ends their connections to the models.
QtPlatform::~QtPlatform() {
    for (auto& [timer, link] : timers_) {
        timer->changed.disconnect(link.connection);
        delete link.qtimer;
    }
}

// The boxes sit on the active window; should that window go away while the box is up,
// it takes the box with it, which the guard notices.
MsgAnswer QtPlatform::showMessage(const MessageBoxRequest& request) {
    auto box = buildMessageBox(request);
    const QPointer<QMessageBox> alive(box.get());
    // The flags are passed on because setParent with a parent alone clears them, and the box would
    // become a child widget inside the window instead of a window of its own.
    if (QWidget* parent = dialogParent()) box->setParent(parent, box->windowFlags());
    // The window shows the state the box speaks of (a run's step, its end) from the start.
    RefreshTick::shared().fire();
    box->exec();
    // The parent has already deleted the box, so the unique_ptr must let go of it; destroying it
    // again would be a double delete. The caller sees Cancel, whichever buttons the box had.
    if (!alive) {
        (void)box.release();
        return MsgAnswer::Cancel;
    }
    return answerFor(*box, box->clickedButton());
}

std::string QtPlatform::askInput(const InputBoxRequest& request) {
    auto dialog = buildInputDialog(request);
    const QPointer<QInputDialog> alive(dialog.get());
    if (QWidget* parent = dialogParent()) dialog->setParent(parent, dialog->windowFlags());
    RefreshTick::shared().fire();
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // As in showMessage, a dialog deleted with its parent is released, not destroyed a second
    // time.
    if (!alive) {
        (void)dialog.release();
        return {};
    }
    // Cancelling and accepting an empty field both give an empty string, so callers cannot tell
    // the two apart.
    return accepted ? InputAnswerText(dialog->textValue(), request) : std::string();
}

// Paths keep the bytes the file system uses, so the core can open them as they are.
std::optional<std::string> QtPlatform::askPath(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    // Without preferences the folder is empty, startFolderFor then returns an empty one too, and
    // the dialog's directory is left to Qt.
    const QString lastFolder = preferences_ != nullptr ? preferences_->lastFolder() : QString();
    auto dialog = buildFileDialog(request, mode, startFolderFor(request.initialName, lastFolder));
    const QPointer<QFileDialog> alive(dialog.get());
    if (QWidget* parent = dialogParent()) dialog->setParent(parent, dialog->windowFlags());
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!alive) {
        (void)dialog.release();
        return std::nullopt;
    }
    const QStringList chosen = dialog->selectedFiles();
    // Read only after the guard has shown that the dialog still exists. A cancelled dialog returns
    // here, before the last folder is stored, so only a real choice changes it.
    if (!accepted || chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    if (preferences_ != nullptr) preferences_->setLastFolder(QFileInfo(chosen.front()).absolutePath());
    return QFile::encodeName(chosen.front()).toStdString();
}

std::optional<std::string> QtPlatform::askOpenPath(const FileDialogRequest& request) {
    return askPath(request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtPlatform::askSavePath(const FileDialogRequest& request) {
    return askPath(request, QFileDialog::AcceptSave);
}

void QtPlatform::offerPdf(const PrintJob& job) {
    const MsgAnswer answer = showMessage(messageBox("No printer is installed.\nSave the listing as a PDF file instead?",
                                                    MsgButtons::YesNo, MsgIcon::Question, "Print"));
    if (answer != MsgAnswer::Yes) return;
    // The suggested name has no folder, so the dialog opens in the last one used. Cancelling ends
    // the job without a message.
    const std::optional<std::string> chosen = askSavePath(FileDialogRequest{"PDF files (*.pdf)|*.pdf", "listing.pdf"});
    if (!chosen) return;
    // askPath encoded the path to file-system bytes; decodeName reverses that for Qt.
    if (!printToPdf(job, QFile::decodeName(chosen->c_str()))) {
        showMessage(messageBox("Could not write the PDF file " + *chosen + ".", MsgButtons::OK, MsgIcon::Exclamation,
                               "Error"));
    }
}

void QtPlatform::print(const PrintJob& job) {
    if (job.pages.empty()) return;  // an empty job would still feed out a blank sheet
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        offerPdf(job);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPainter painter;
    // The printer is left at its defaults, with no dialog to choose another. A failed begin is
    // reported and the job dropped, without offering the PDF.
    if (!painter.begin(&printer)) {
        QMessageBox::warning(dialogParent(), QString::fromLatin1(kApplicationTitle),
                             QStringLiteral("The printer could not be started."));
        return;
    }
    renderJob(painter, job, [&printer] { printer.newPage(); });
    painter.end();
}

// Passes two gates: most calls only raise the counter, and of those that read the clock, just the
// ones at least eventInterval_ after the last event run go on. With the starting values that is
// one reading per 15 calls and one event run per 4 ms at most.
void QtPlatform::yield() {
    if (++yieldsUnchecked_ < yieldsPerClockCheck_) return;
    yieldsUnchecked_ = 0;
    const auto now = std::chrono::steady_clock::now();
    paceClockReadings(now);
    if (now - eventsRanAt_ < eventInterval_) return;
    // Stamped before the events run, so the interval counts from the start of this run, and a
    // yield called from inside an event handler finds the stamp already fresh.
    eventsRanAt_ = now;
    if (assistiveTechnologyListening()) {
        answerQuestionsInTurn();
        eventInterval_ = kEventInterval;  // the reader's questions keep their pace
    } else {
        QCoreApplication::processEvents();
        // The interval is set anew after each run, so one slow repaint delays only the next run.
        eventInterval_ = eventIntervalAfter(std::chrono::steady_clock::now() - now);
    }
    // The time the events took is not the caller's pace.
    clockReadAt_ = std::chrono::steady_clock::now();
}

// Events that took 0.1 ms ask for 2 ms and get the 4 ms minimum; 1 ms gives 20 ms; 5 ms asks for
// 100 ms and is held to 40 ms.
std::chrono::steady_clock::duration QtPlatform::eventIntervalAfter(std::chrono::steady_clock::duration took) {
    return std::clamp<std::chrono::steady_clock::duration>(took * kEventsShare, kEventInterval, kLongestEventInterval);
}

void QtPlatform::paceClockReadings(std::chrono::steady_clock::time_point now) {
    // The exchange returns the previous reading and stores this one in the same step.
    const auto since = now - std::exchange(clockReadAt_, now);
    // Readings less than 25 microseconds apart double the count, 15 to 31 to 63 and so on up to
    // 4095; more than 100 apart halve it, 15 to 7 to 3 to 1. Both steps keep it odd, and the band
    // between them leaves the count alone, so small variations do not make it swing.
    if (since < kClockReadEvery / 2) {
        yieldsPerClockCheck_ = std::min(2 * yieldsPerClockCheck_ + 1, kMostYieldsPerClockCheck);
    } else if (since > 2 * kClockReadEvery) {
        yieldsPerClockCheck_ = std::max(yieldsPerClockCheck_ / 2, 1);
    }
}

namespace {

// Counts the calls other threads hand to this one, which is how the accessibility bus's
// questions arrive.
class CallCounter : public QObject {
public:
    int calls = 0;

protected:
    // Installed on the application object, so it sees events for the objects of the main thread.
    // Returning false lets each event go on to its receiver; true would swallow the call being
    // counted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MetaCall) ++calls;
        return false;
    }
};

}  // namespace

// The first pass handles what is already queued. If it contained calls, further passes wait for
// the next one, and the loop ends with the first pass that brings none or once the 6 ms budget is
// spent.
void QtPlatform::answerQuestionsInTurn() {
    CallCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    // The next question comes a round trip after the answer: wait briefly for it while
    // questions keep coming.
    constexpr int kRoundTripMs = 2;
    const auto until = std::chrono::steady_clock::now() + kQuestionsBudget;
    while (counter.calls > 0 && std::chrono::steady_clock::now() < until) {
        counter.calls = 0;
        // WaitForMoreEvents sleeps until something arrives, so without this timer a silent bus
        // would block the run. Its firing is a timer event, not a MetaCall, so it does not count
        // as a question and the loop can end.
        QTimer wake;  // ends the wait when no question comes
        wake.setSingleShot(true);
        wake.start(kRoundTripMs);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
}

void QtPlatform::waitForEvents(std::chrono::milliseconds timeout) {
    if (!wakeUp_) {
        wakeUp_ = std::make_unique<QTimer>();
        wakeUp_->setSingleShot(true);
    }
    // Restarting the single-shot timer sets a fresh limit for this wait; its timeout is itself the
    // event that ends the sleep.
    wakeUp_->start(timeout);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // When another event ended the sleep first, the timer is still running and would cause a
    // needless wake-up later.
    wakeUp_->stop();
    // Events have just run, so yield starts its interval from here. Resetting the clock reading
    // too keeps the time slept from looking like a slow caller, which would halve the count in
    // paceClockReadings.
    eventsRanAt_ = std::chrono::steady_clock::now();
    clockReadAt_ = eventsRanAt_;
    yieldsUnchecked_ = 0;
}

// Runs on attaching and after each change of value or enabled state. A change that leaves an
// active timer's interval the same does not restart it, so the countdown under way is kept.
void QtPlatform::follow(Timer& timer, QTimer& qtimer) {
    // An interval of 0 stops a timer just as turning it off does.
    if (!timer.ticking() || timer.interval() <= 0) {
        qtimer.stop();
        return;
    }
    // A new interval or a fresh start counts the whole interval from now.
    if (!qtimer.isActive() || qtimer.interval() != timer.interval()) qtimer.start(timer.interval());
}

void QtPlatform::attachTimer(Timer& timer) {
    // A QTimer works in the event loop of the thread that created it, so attaching has to happen
    // on the application's thread.
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    // A second QTimer for the same model would make it tick twice per interval.
    if (timers_.contains(&timer)) return;
    auto* qtimer = new QTimer;
    QObject::connect(qtimer, &QTimer::timeout, qtimer, [&timer] { timer.tick(); });
    const auto connection = timer.changed.connect([&timer, qtimer](Property property) {
        if (property == Property::Value || property == Property::Enabled) follow(timer, *qtimer);
    });
    timers_.emplace(&timer, TimerLink{qtimer, connection});
    // A timer that is already ticking starts now instead of waiting for its next change.
    follow(timer, *qtimer);
}

// A timer that was never attached, or is already detached, is ignored. Stopping and disconnecting
// first ensures that no tick reaches the model after this returns, though the QTimer itself lives
// on until the event loop deletes it.
void QtPlatform::detachTimer(Timer& timer) {
    const auto found = timers_.find(&timer);
    if (found == timers_.end()) return;
    timer.changed.disconnect(found->second.connection);
    QTimer* qtimer = found->second.qtimer;
    qtimer->stop();
    QObject::disconnect(qtimer, nullptr, nullptr, nullptr);
    qtimer->deleteLater();
    timers_.erase(found);
}

void QtPlatform::seedRandomFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The exclusive or folds the upper half of the count into the lower 32 bits, the part the
    // generator's seed uses.
    random_.seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

// Until seedRandomFromClock is called, the generator keeps its fixed default seed, so each start
// of the program gives the same sequence.
double QtPlatform::nextRandom() {
    // 32 random bits over 2^32: never reaches 1, unlike some canonical generators.
    return static_cast<double>(random_()) / 4294967296.0;
}

}  // namespace hc11::qt
