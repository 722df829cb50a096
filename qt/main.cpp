// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the simulator's desktop front end.

#include <QApplication>
#include <QIcon>

#include <iostream>

#include "qt/BoardWindows.h"
#include "qt/Classroom.h"
#include "qt/CpuFlagsSetting.h"
#include "qt/LoadReportWindow.h"
#include "qt/MainWindow.h"
#include "qt/Preferences.h"
#include "qt/QtPlatform.h"
#include "qt/StartOptions.h"
#include "qt/StartUp.h"
#include "qt/TraceWindow.h"
#include "qt/WindowSide.h"
#include "qt/Zoom.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

int main(int argc, char* argv[]) {
    // --version and --help answer before the application exists, so they need no display;
    // a refusal waits until Qt has taken its own options (-platform, -style, ...) out of argv.
    const auto early = hc11::qt::parseStartOptions(hc11::qt::argumentsOf(argc, argv));
    if (early.action != hc11::qt::StartOptions::Action::Refuse) {
        if (auto code = hc11::qt::answerWithoutWindow(early, std::cout, std::cerr)) return *code;
    }
    // Scrolled views are repainted rather than shifted in the window's buffer: shifting left
    // stale rows of the RAM grid's addresses over the register boxes when a long program
    // file scrolled it many times in a burst (seen under X11). Qt reads this once.
    if (qEnvironmentVariableIsEmpty("QT_NO_FAST_SCROLL")) qputenv("QT_NO_FAST_SCROLL", "1");
    QApplication app(argc, argv);
    const auto options = hc11::qt::parseStartOptions(hc11::qt::argumentsOf(argc, argv));
    if (auto code = hc11::qt::answerWithoutWindow(options, std::cout, std::cerr)) return *code;
    QApplication::setApplicationName(QString::fromLatin1(hc11::qt::kApplicationTitle));
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(hc11::qt::kWindowIconResource)));

    hc11::qt::Preferences preferences;
    // Before any widget exists, so that every one is made at its zoomed size.
    hc11::qt::Zoom::instance().setPercent(hc11::qt::Classroom::startZoom(options.zoomPercent, preferences));
    hc11::qt::QtPlatform platform;
    platform.rememberFolders(preferences);
    hc11::frmCPU_68HC11 form(platform);
    hc11::MainWindowParts& parts = hc11::qt::WindowSide::of(form);
    hc11::qt::MainWindow window(form);
    window.bindControls(form.menuBar());
    hc11::qt::BoardWindows boards(parts.ports, window);
    hc11::qt::LoadReportWindow report(parts.loadReports, window);
    hc11::qt::TraceWindow trace(parts.traceMenu, window);
    hc11::qt::Classroom classroom(window, form, platform, preferences, boards);
    hc11::qt::bindApplicationEnd(window, form);
    // Where the windows stand is noted before the application ends.
    window.onClose = [&classroom, end = window.onClose] {
        classroom.keepPlaces();
        end();
    };
    // The design's size and place, or the last session's; the resize rule fits the
    // controls to the client area.
    classroom.placeMainWindow();
    form.Form_Load();
    hc11::qt::rememberCpuFlags(parts.cpuFlagsMenu, preferences);
    window.show();
    hc11::qt::openOnStart(form, options.programFile);
    return app.exec();
}
