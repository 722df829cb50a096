// Free-runs the counting loop through the real main window, its widgets bound and shown,
// on the Qt platform (offscreen unless another is asked for): lines per wall-clock second
// from the first line to "Done", with the end state checked as headless; and a probe that
// presses Abort from a timer during a long run and measures how soon the run stops; and the
// symbol-table rebuild of a long list with the list views attached, to the views shown.
//
// Message boxes are answered by the benchmark as a person would press their first button,
// without showing them; everything else is the desktop platform's own.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/CountingLoop.h"
#include "bench/DuplicateLabelList.h"
#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "qt/RefreshTick.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace {

using namespace hc11;
using Clock = std::chrono::steady_clock;

class AnsweringPlatform : public qt::QtPlatform {
public:
    MsgAnswer showMessage(const MessageBoxRequest& request) override {
        messages.push_back(request.text);
        if (request.text == "Done") doneAt = Clock::now();
        if (request.text == "Aborting Run") abortBoxAt = Clock::now();
        return FirstButton(request.buttons);
    }
    std::vector<std::string> messages;
    Clock::time_point doneAt{}, abortBoxAt{};
};

// The window as the program opens it.
struct ShownWindow {
    ShownWindow() : form(platform), window(form) {
        window.bindControls(form.menus.bar);
        window.move(form.left(), form.top());
        window.resize(form.width(), form.height());
        form.Form_Load();
        window.show();
        // The first line runs once the one-second pause of the run's start has emptied the
        // status box.
        form.Text5.textChanged.connect([this] {
            if (form.runner.running() && form.Text5.text().empty() && firstLineAt == Clock::time_point{})
                firstLineAt = Clock::now();
        });
    }
    void startRun() {
        platform.messages.clear();
        firstLineAt = {};
    }
    AnsweringPlatform platform;
    frmCPU_68HC11 form;
    qt::MainWindow window;
    Clock::time_point firstLineAt{};
};

ShownWindow* shownWindow = nullptr;

void BM_QtFreeRunCountingLoop(benchmark::State& state) {
    ShownWindow& shown = *shownWindow;
    const bench::CountingLoop loop{200, false};
    bench::WriteCountingLoop(shown.form, loop);
    long long lines = 0;
    double seconds = 0;
    for (auto _ : state) {
        shown.startRun();
        const bench::RunStart start(shown.form);
        shown.form.runMenu.mnuRunFrmStrt_Click();
        seconds += std::chrono::duration<double>(shown.platform.doneAt - shown.firstLineAt).count();
        const long long processed = shown.form.runner.linesProcessed();
        const std::string fault =
            bench::EndStateFault(shown.form, loop, start, shown.platform.messages, processed);
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            return;
        }
        lines += processed;
    }
    state.counters["lines_per_second"] = seconds > 0 ? static_cast<double>(lines) / seconds : 0;
    state.counters["lines_per_run"] = static_cast<double>(bench::CountingLoopLines(loop));
}
BENCHMARK(BM_QtFreeRunCountingLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Abort pressed through its menu action half a second into a long run; the run must stop
// (show its abort box) within 100 ms.
void BM_QtAbortLatency(benchmark::State& state) {
    ShownWindow& shown = *shownWindow;
    bench::WriteCountingLoop(shown.form, bench::CountingLoop{20000, false});
    QAction* abort = shown.window.findChild<QAction*>(QStringLiteral("mnuRunAbort"));
    if (!abort) {
        state.SkipWithError("the window has no Abort action");
        return;
    }
    double worstMs = 0;
    for (auto _ : state) {
        shown.startRun();
        Clock::time_point pressedAt{};
        QTimer press;
        press.setInterval(5);
        QObject::connect(&press, &QTimer::timeout, [&] {
            if (shown.firstLineAt == Clock::time_point{} || Clock::now() - shown.firstLineAt < std::chrono::milliseconds(500))
                return;
            press.stop();
            pressedAt = Clock::now();
            abort->trigger();
        });
        press.start();
        shown.form.runMenu.mnuRunFrmStrt_Click();
        if (shown.platform.messages != std::vector<std::string>{"Aborting Run"}) {
            state.SkipWithError("the run did not end by its abort box alone");
            return;
        }
        const double ms = std::chrono::duration<double, std::milli>(shown.platform.abortBoxAt - pressedAt).count();
        worstMs = std::max(worstMs, ms);
    }
    state.counters["abort_latency_ms"] = worstMs;
    if (worstMs >= 100) state.SkipWithError("Abort took 100 ms or more to end the run");
}
BENCHMARK(BM_QtAbortLatency)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same window with no views, for the time a rebuild takes headless in the same run.
struct UnviewedWindow {
    UnviewedWindow() { form.Form_Load(); }
    AnsweringPlatform platform;
    frmCPU_68HC11 form{platform};
};

// Seconds RecalcTables takes on the long list, every duplicate label line deleted (the first
// button of its question), until `shown` says the views show the list that is left; empty
// `fault` when the list and tables came out right.
double RebuildSeconds(frmCPU_68HC11& form, AnsweringPlatform& platform, int lineCount,
                      const std::function<void()>& shown, std::string& fault) {
    const bench::DuplicateLabelList list = bench::WriteDuplicateLabelList(form, lineCount);
    shown();
    platform.messages.clear();
    const auto t0 = Clock::now();
    form.maintenance.RecalcTables(true, true);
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
        if (fault.empty() && listView->count() != shown.form.lines.count())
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
