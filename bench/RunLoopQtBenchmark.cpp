// SPDX-License-Identifier: GPL-3.0-or-later
// Free-runs the counting loop through the real main window, its widgets bound and shown,
// on the Qt platform (offscreen unless another is asked for), against the same loop headless
// in the same iterations: lines per wall-clock second from the first line to "Done" (the
// pause before a run's first line and the refresh after it are not timed), the end state
// checked both ways (and the widgets against their models once the refresh tick after the
// run has passed), and the cost of a line through the window over its cost headless. A
// probe posts Abort from another thread, as a person's click arrives, during many long runs
// and measures from the posting to the end of the run, its abort box (median and worst). And the
// symbol-table rebuild of a long list with the list views attached, to the views shown.
//
// Message boxes are answered by the benchmark as a person would press their first button,
// without showing them; everything else is the desktop platform's own.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

#include "bench/CountingLoop.h"
#include "bench/DuplicateLabelList.h"
#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "qt/RefreshTick.h"
#include "tests/qt/ShownState.h"
#include "tests/rig/WindowRig.h"
#include "tests/rig/WindowSide.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace {

using namespace hc11;
using Clock = std::chrono::steady_clock;

// Processor time of the calling thread, in seconds: what the run and the views cost it,
// whatever else a busy machine runs beside it.
double threadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class AnsweringPlatform : public qt::QtPlatform {
public:
    MsgAnswer showMessage(const MessageBoxRequest& request) override {
        messages.push_back(request.text);
        if (request.text == "Done") {
            doneAt = Clock::now();
            doneCpu = threadCpuSeconds();
        }
        if (request.text == "Aborting Run") abortBoxAt = Clock::now();
        return FirstButton(request.buttons);
    }
    std::vector<std::string> messages;
    Clock::time_point doneAt{}, abortBoxAt{};
    double doneCpu = 0;
};

// The window as the program opens it.
struct ShownWindow {
    ShownWindow() : form(platform), window(form) {
        window.bindControls(form.menuBar());
        window.move(form.left(), form.top());
        window.resize(form.width(), form.height());
        form.Form_Load();
        window.show();
        // The first line runs once the one-second pause of the run's start has emptied the
        // status box.
        parts.Text5.textChanged.connect([this] {
            if (parts.runner.running() && parts.Text5.text().empty() && firstLineAt == Clock::time_point{}) {
                firstLineAt = Clock::now();
                firstLineCpu = threadCpuSeconds();
                linesRunning = true;
            }
        });
    }
    void startRun() {
        platform.messages.clear();
        firstLineAt = {};
        linesRunning = false;
    }
    AnsweringPlatform platform;
    frmCPU_68HC11 form;
    MainWindowParts& parts = test::WindowSide::of(form);
    qt::MainWindow window;
    Clock::time_point firstLineAt{};
    double firstLineCpu = 0;
    std::atomic<bool> linesRunning{false};  // for a thread that waits for the first line
};

ShownWindow* shownWindow = nullptr;

// Long enough (about 8 million lines) for the run to outweigh everything around it.
constexpr bench::CountingLoop kLongLoop{4000, false};

// Lets the events run until the refresh tick after now has passed; empty when the widgets
// then show the window's models, else what differs.
std::string shownFault(ShownWindow& shown) {
    const auto until = Clock::now() + std::chrono::milliseconds(2 * qt::RefreshTick::kIntervalMs);
    while (Clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return test::ShownStateFault(shown.form, shown.window).toStdString();
}

struct RunTimes {
    double seconds = 0;
    double cpuSeconds = 0;
};

// The time the headless run of `loop` took; `fault` says what it left wrong, if anything.
RunTimes headlessRunTimes(test::WindowRig& rig, const bench::CountingLoop& loop, std::string& fault) {
    rig.platform.clearShown();
    const bench::RunStart start(rig.machine());
    const auto t0 = Clock::now();
    const double cpu0 = threadCpuSeconds();
    rig.parts.runMenu.mnuRunFrmStrt_Click();
    const RunTimes times{std::chrono::duration<double>(Clock::now() - t0).count(), threadCpuSeconds() - cpu0};
    fault = bench::EndStateFault(rig.form, loop, start, rig.platform.shownTexts(), rig.parts.runner.linesProcessed());
    return times;
}

void BM_QtFreeRunCountingLoop(benchmark::State& state) {
    ShownWindow& shown = *shownWindow;
    bench::WriteCountingLoop(shown.form, kLongLoop);
    test::WindowRig headless;
    bench::WriteCountingLoop(headless.form, kLongLoop);
    long long lines = 0;
    double seconds = 0, headlessSeconds = 0, cpuSeconds = 0, headlessCpuSeconds = 0;
    for (auto _ : state) {
        std::string fault;
        const RunTimes alone = headlessRunTimes(headless, kLongLoop, fault);
        headlessSeconds += alone.seconds;
        headlessCpuSeconds += alone.cpuSeconds;
        shown.startRun();
        const bench::RunStart start(shown.parts.machine);
         if (fault.empty()) shown.parts.runMenu.mnuRunFrmStrt_Click();
        const double runSeconds = std::chrono::duration<double>(shown.platform.doneAt - shown.firstLineAt).count();
        state.SetIterationTime(runSeconds);
        seconds += runSeconds;
        cpuSeconds += shown.platform.doneCpu - shown.firstLineCpu;
        const long long processed = shown.parts.runner.linesProcessed();
        if (fault.empty()) fault = bench::EndStateFault(shown.form, kLongLoop, start, shown.platform.messages, processed);
        if (fault.empty()) fault = shownFault(shown);
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            return;
        }
        lines += processed;
    }
    state.counters["lines_per_second"] = seconds > 0 ? static_cast<double>(lines) / seconds : 0;
    state.counters["headless_lines_per_second"] = headlessSeconds > 0 ? static_cast<double>(lines) / headlessSeconds : 0;
    // What a line costs through the window over its headless cost (the goal is 1.3 or less).
    state.counters["window_to_headless_cost"] = headlessSeconds > 0 ? seconds / headlessSeconds : 0;
    // The same in the main thread's processor time, which a loaded machine disturbs less.
    state.counters["window_to_headless_cpu"] = headlessCpuSeconds > 0 ? cpuSeconds / headlessCpuSeconds : 0;
    state.counters["lines_per_run"] = static_cast<double>(bench::CountingLoopLines(kLongLoop));
}
BENCHMARK(BM_QtFreeRunCountingLoop)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Abort posted through its menu action from another thread, as a click arrives, 50 to 300 ms
// into a long run: milliseconds from the posting to the end of the run (its abort box, after
// which no line runs), the median and the worst of many runs; the worst must stay under 100 ms.
void BM_QtAbortLatency(benchmark::State& state) {
    ShownWindow& shown = *shownWindow;
    // The loop begins again after its last pass: the run ends by its abort, however fast.
    bench::WriteCountingLoop(shown.form, bench::CountingLoop{20000, false});
    shown.parts.lines.WriteInstructionLine(code::JMP, kRegNone, kModeTarget, "", "$0000", -1);
    QAction* abort = shown.window.findChild<QAction*>(QStringLiteral("mnuRunAbort"));
    if (!abort) {
        state.SkipWithError("the window has no Abort action");
        return;
    }
    std::mt19937 random(24);
    std::uniform_int_distribution<int> intoTheRun(50, 300);
    std::vector<double> latencies;
    for (auto _ : state) {
        shown.startRun();
        std::atomic<Clock::rep> postedAt{0};
        const auto delay = std::chrono::milliseconds(intoTheRun(random));
        std::jthread clicker([&, delay](std::stop_token stop) {
            while (!shown.linesRunning && !stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(delay);
            if (stop.stop_requested()) return;
            postedAt = Clock::now().time_since_epoch().count();
            QMetaObject::invokeMethod(abort, [abort] { abort->trigger(); }, Qt::QueuedConnection);
        });
        shown.parts.runMenu.mnuRunFrmStrt_Click();
        clicker.request_stop();
        clicker.join();
        if (shown.platform.messages != std::vector<std::string>{"Aborting Run"} || postedAt == 0) {
            state.SkipWithError("the run did not end by its abort box alone");
            return;
        }
        const Clock::time_point posted{Clock::duration(postedAt.load())};
        latencies.push_back(std::chrono::duration<double, std::milli>(shown.platform.abortBoxAt - posted).count());
    }
    std::sort(latencies.begin(), latencies.end());
    const double worst = latencies.back();
    state.counters["abort_median_ms"] = latencies[latencies.size() / 2];
    state.counters["abort_worst_ms"] = worst;
    if (worst >= 100) state.SkipWithError(("Abort took " + std::to_string(worst) + " ms to end the run").c_str());
}
BENCHMARK(BM_QtAbortLatency)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

// The same window with no views, for the time a rebuild takes headless in the same run.
struct UnviewedWindow {
    UnviewedWindow() { form.Form_Load(); }
    AnsweringPlatform platform;
    frmCPU_68HC11 form{platform};
    MainWindowParts& parts = test::WindowSide::of(form);
};

// Seconds RecalcTables takes on the long list, every duplicate label line deleted (the first
// button of its question), until `shown` says the views show the list that is left; empty
// `fault` when the list and tables came out right.
double RebuildSeconds(frmCPU_68HC11& form, AnsweringPlatform& platform, int lineCount,
                      const std::function<void()>& shown, std::string& fault) {
    MainWindowParts& parts = test::WindowSide::of(form);
    const bench::DuplicateLabelList list = bench::WriteDuplicateLabelList(form, lineCount);
    shown();
    platform.messages.clear();
    const auto t0 = Clock::now();
    parts.maintenance.RecalcTables(true, true);
    shown();
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    fault = bench::RebuildFault(form, list, static_cast<long long>(platform.messages.size()), true);
    return seconds;
}

// RecalcTables with the views attached, to the list widget showing the list that is left,
// against the same rebuild headless: the views may at most double its time.
void BM_QtRecalcTablesDeletingDuplicateLabels(benchmark::State& state) {
    ShownWindow& shown = *shownWindow;
    QListWidget* listView = shown.window.findChild<QListWidget*>(QStringLiteral("InstructionList"));
    if (!listView) {
        state.SkipWithError("the window has no instruction list");
        return;
    }
    UnviewedWindow unviewed;
    const int lineCount = static_cast<int>(state.range(0));
    double viewedSeconds = 0, headlessSeconds = 0;
    for (auto _ : state) {
        std::string fault;
        headlessSeconds += RebuildSeconds(unviewed.form, unviewed.platform, lineCount, [] {}, fault);
        if (fault.empty()) {
            viewedSeconds += RebuildSeconds(shown.form, shown.platform, lineCount, [] {
                qt::RefreshTick::shared().fire();
                QCoreApplication::processEvents();
            }, fault);
        }
        if (fault.empty() && listView->count() != shown.parts.lines.count())
            fault = "the list widget does not show the list that is left";
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            return;
        }
    }
    const double ratio = viewedSeconds / headlessSeconds;
    state.counters["seconds_per_pass"] = viewedSeconds / static_cast<double>(state.iterations());
    state.counters["headless_seconds_per_pass"] = headlessSeconds / static_cast<double>(state.iterations());
    state.counters["viewed_to_headless"] = ratio;
    if (ratio >= 2) state.SkipWithError("the views made the rebuild take twice its headless time or more");
}
BENCHMARK(BM_QtRecalcTablesDeletingDuplicateLabels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)
    ->Arg(30000)->Arg(100000);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ShownWindow shown;
    shownWindow = &shown;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shownWindow = nullptr;
    return 0;
}
