// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the simulator's browser front end. The page loads the module, calls hc11_start
// (the window's Load event) and from then on hc11_pump whenever events wait while the core
// is idle; while the core runs or waits, it takes the events itself when it yields.

#include <emscripten.h>

#include <string>

#include "web/src/BrowserApp.h"
#include "web/src/SpeedTrial.h"

namespace {

hc11::web::BrowserApp* app = nullptr;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void hc11_start() {
    if (app != nullptr) return;
    // It lives as long as the page.
    app = new hc11::web::BrowserApp();
    app->start();
}

EMSCRIPTEN_KEEPALIVE void hc11_pump() {
    if (app != nullptr) app->platform.runPendingEvents();
}

// Whether closing the page would lose changes to the program: the page asks the browser's
// own leave-page question then, since it cannot show a box of its own while the tab closes.
EMSCRIPTEN_KEEPALIVE int hc11_modified() { return app != nullptr && app->session().programModified() ? 1 : 0; }

// The speed page's trial of `passes` passes of the counting loop; JSON text.
EMSCRIPTEN_KEEPALIVE const char* hc11_speed_trial(int passes) {
    static std::string result;
    result = app != nullptr ? hc11::web::RunSpeedTrial(*app, passes) : std::string("{}");
    return result.c_str();
}

}  // extern "C"

int main() { return 0; }
