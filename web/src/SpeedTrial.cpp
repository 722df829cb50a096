// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/SpeedTrial.h"

#include <vector>

#include "bench/CountingLoop.h"
#include "web/src/BrowserApp.h"
#include "web/src/JsonText.h"
#include "web/src/PageBridge.h"

namespace hc11::web {

std::string RunSpeedTrial(BrowserApp& app, int passes) {
    // The trial is a benchmark: the program is written and the window it leaves checked as the
    // native free-run benchmarks do (bench/CountingLoop, on the window side); the run itself
    // goes through the session.
    Session& session = app.session();
    const bench::CountingLoop loop{passes, false};
    bench::WriteCountingLoop(session, loop);
    const bench::RunStart start(session.machine());

    // The run's lines start when the status box is cleared after the start's wait.
    double startedAt = -1;
    double doneAt = -1;
    const auto statusConnection = session.statusChanged().connect([&] {
        if (startedAt < 0 && session.running() && session.statusText().empty()) startedAt = pageNow();
    });
    std::vector<std::string> messages;
    app.platform.onMessage = [&](const MessageBoxRequest& request) {
        if (doneAt < 0) doneAt = pageNow();
        messages.push_back(request.text);
    };
    session.run(RunEntry::FirstLine);
    app.platform.onMessage = nullptr;
    session.statusChanged().disconnect(statusConnection);

    const long long lines = session.linesProcessed();
    std::string fault = bench::EndStateFault(session, loop, start, messages, lines);
    if (fault.empty() && (startedAt < 0 || doneAt <= startedAt)) fault = "the run's start or end was not seen";
    const double seconds = fault.empty() ? (doneAt - startedAt) / 1000.0 : 0;
    JsonText json;
    json.beginObject();
    json.member("lines", static_cast<std::int64_t>(lines)).member("seconds", seconds);
    json.member("linesPerSecond", seconds > 0 ? static_cast<double>(lines) / seconds : 0.0);
    json.member("fault", fault);
    json.endObject();
    return json.text();
}

}  // namespace hc11::web
