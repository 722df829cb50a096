// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/SpeedTrial.h"

#include <vector>

#include "bench/CountingLoop.h"
#include "web/src/BrowserApp.h"
#include "web/src/JsonText.h"
#include "web/src/PageBridge.h"

namespace hc11::web {

std::string RunSpeedTrial(BrowserApp& app, int passes) {
    // The trial is a benchmark: it writes and checks the window model as the native free-run
    // benchmarks do (bench/CountingLoop), so it takes the window the session shows as what it is.
    auto& form = static_cast<frmCPU_68HC11&>(app.session().window());
    const bench::CountingLoop loop{passes, false};
    bench::WriteCountingLoop(form, loop);
    const bench::RunStart start(form);

    // The run's lines start when the status box is cleared after the start's wait.
    double startedAt = -1;
    double doneAt = -1;
    const auto statusConnection = form.Text5.textChanged.connect([&] {
        if (startedAt < 0 && form.runner.running() && form.Text5.text().empty()) startedAt = pageNow();
    });
    std::vector<std::string> messages;
    app.platform.onMessage = [&](const MessageBoxRequest& request) {
        if (doneAt < 0) doneAt = pageNow();
        messages.push_back(request.text);
    };
    form.menu("mnuRunFrmStrt").click();
    app.platform.onMessage = nullptr;
    form.Text5.textChanged.disconnect(statusConnection);

    const long long lines = form.runner.linesProcessed();
    std::string fault = bench::EndStateFault(form, loop, start, messages, lines);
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
