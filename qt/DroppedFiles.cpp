// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/DroppedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Platform.h"
#include "qt/WindowSide.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::qt {

namespace {

// Decides whether a dropped file may replace the current program and then opens it. The checks run
// from cheap to disturbing: something was dropped and no load is running, the extension fits, and
// only then is the person asked about unsaved changes.
constexpr const char* kTitle = "Open as New";

std::string shown(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

// True when the program may go: saved, or the person does not want it kept.
bool programMayGo(frmCPU_68HC11& form, Platform& platform, const QString& path) {
    MainWindowParts& parts = qt::WindowSide::of(form);
    // An unmodified program goes without a question.
    if (!parts.lines.modified()) return true;
    const MsgAnswer answer =
        platform.showMessage(messageBox("The program was modified.\nSave it before opening " + shown(path) + "?",
                                        MsgButtons::YesNoCancel, MsgIcon::Question, "Modified file"));
    if (answer == MsgAnswer::Cancel) return false;
    // A save that was cancelled or failed keeps the program, and the dropped file waits.
    return answer == MsgAnswer::No || parts.fileMenu.writer.SaveProgramFile();
}

}  // namespace

bool opensByDropping(const QString& path) {
    // The suffix is what follows the last dot: lab.v2.ASM is accepted, lab.asm.txt is not.
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1String("a11"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("asm"), Qt::CaseInsensitive) == 0;
}

bool openDroppedFiles(frmCPU_68HC11& form, Platform& platform, const QStringList& paths) {
    MainWindowParts& parts = qt::WindowSide::of(form);
    // Refused without a message, unlike a wrong kind of file.
    if (paths.isEmpty() || parts.presets.loading) return false;
    const QString& first = paths.front();
    if (!opensByDropping(first)) {
        platform.showMessage(messageBox(shown(first) + " is neither a program file (.a11) nor an assembly source (.asm).",
                                        MsgButtons::OK, MsgIcon::Exclamation, kTitle));
        return false;
    }
    // Asked before opening, because the current program is replaced there.
    if (!programMayGo(form, platform, first)) return false;
    parts.fileMenu.openAsNew(QFile::encodeName(first).toStdString());
    // The form may be closing once the file has been opened, and then no further message is shown.
    // With three files dropped, the message counts the other 2.
    if (paths.size() > 1 && !form.closing()) {
        platform.showMessage(messageBox("Only one file opens at a time: " + shown(first) + " was opened, the other " +
                                            std::to_string(paths.size() - 1) + " dropped with it were not.",
                                        MsgButtons::OK, MsgIcon::Information, kTitle));
    }
    return true;
}

}  // namespace hc11::qt
