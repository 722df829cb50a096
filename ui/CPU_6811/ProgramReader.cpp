// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/ProgramReader.h"

#include "asmfile/FileNames.h"
#include "asmfile/ProgramFile.h"

namespace hc11 {

// Reads a chosen file into the program and decides what becomes of the program's file name. The
// path goes from the dialog to open, then to read, which records the state beforehand, lets
// readInto pick the reader that suits the path, and settles the modified flag, the file name and
// the status note. Failures are shown in a box where they occur and travel up as false.
std::string NameKeptNote(NameKept why, const std::string& currentFileName) {
    std::string note;
    switch (why) {
        case NameKept::ReadingStopped: note = "The reading stopped early, so "; break;
        case NameKept::PassedOnly: note = "The file was only passed through, so "; break;
        case NameKept::AddedToOtherLines: note = "The file was added to other lines, so "; break;
    }
    if (currentFileName.empty()) return note + "the program has no file name: Save asks for one.";
    return note + "Save still writes to " + currentFileName + ".";
}

ProgramReader::ProgramReader(SourceReplay replay, ProgramLines& lines, WindowState& state, TextBox& status)
    : replay_(replay), lines_(lines), state_(state), status_(status) {}

std::optional<std::string> ProgramReader::askPath() {
    return replay_.platform.askOpenPath(FileDialogRequest{std::string(kProgramFileFilter), ""});
}

// Has three results: no value when the dialog was cancelled, false when the file could not be
// opened or was not read to its end, and true when all of it was read.
std::optional<bool> ProgramReader::OpenProgramFile() {
    const std::optional<std::string> path = askPath();
    if (!path) return std::nullopt;
    std::optional<TextLineReader> in = open(*path);
    if (!in) return false;
    return read(*in, ReadingKind::Recorded);
}

// Always returns false, so a caller can show the error and give its own result in one statement.
bool ProgramReader::fail(const FileError& error) {
    replay_.platform.showMessage(FileErrorBox(error));
    return false;
}

std::optional<TextLineReader> ProgramReader::open(const std::string& path) {
    TextLineReader in(path);
    if (in.error()) {
        fail(*in.error());
        return std::nullopt;
    }
    return in;
}

// Both symbol tables count too: a program without lines that still holds an equate is not empty.
bool ProgramReader::programIsEmpty() const {
    return lines_.count() == 0 && replay_.symbols.rows(kAddressLabels) == 0 && replay_.symbols.rows(kEquates) == 0;
}

// The path decides the format. The reporter serves only assembly source; a program file is read
// without it.
bool ProgramReader::readInto(TextLineReader& in, LoadReporter* reporter) {
    if (ReadsAsProgramFile(in.path())) {
        if (const std::optional<FileError> error = ReadProgramFile(in, lines_, replay_.symbols)) return fail(*error);
        return true;
    }
    SourceReplay replay = replay_;
    replay.reporter = reporter;
    switch (ReadAssemblySource(in, replay)) {
        case ReplayEnd::Finished: return true;
        case ReplayEnd::ReadFailed: return fail(*in.error());
        // These two endings show no box here; the caller learns of them only through the false
        // result.
        case ReplayEnd::TableFull:
        case ReplayEnd::Closing: break;
    }
    return false;
}

bool ProgramReader::read(TextLineReader& in, ReadingKind kind, LoadReporter* reporter) {
    const std::string path = in.path();
    replay_.window.setCaption(path);
    // This and the three values below must be taken before readInto, which changes the program and
    // may change the status box.
    const bool wasEmpty = programIsEmpty();
    const int linesBefore = lines_.count();
    const bool modifiedBefore = lines_.modified();
    const std::string statusBefore = status_.text();
    const bool whole = readInto(in, reporter);
    // Starting from 0 lines the program ends unmodified. An unmodified program of 10 lines that
    // grows to 25 becomes modified, and one that still has 10 after a pass stays unmodified. After
    // a reading that stopped early the flag is left as it stands.
    if (whole) {
        // The program is the file's only when it was empty before; lines added to a program,
        // or a program changed before a pass, still need saving.
        lines_.setModified(linesBefore > 0 && (modifiedBefore || lines_.count() != linesBefore));
    }
    // The name is set before the notification, so listeners already find it in the state.
    if (whole && wasEmpty && kind == ReadingKind::Recorded) {
        state_.currentFileName = path;
        state_.programOpened.notify(path);
    } else if (!state_.closing) {
        // An early stop outranks the other reasons, so a pass that broke off is reported as
        // stopped. Nothing is written to the status box once the window is closing.
        const NameKept why = !whole                           ? NameKept::ReadingStopped
                             : kind == ReadingKind::PassOnly ? NameKept::PassedOnly
                                                             : NameKept::AddedToOtherLines;
        const std::string note = NameKeptNote(why, state_.currentFileName);
        // What the file's OUTA lines printed there stays in sight.
        status_.setText(status_.text() == statusBefore ? note : status_.text() + "  " + note);
    }
    return whole;
}

}  // namespace hc11
