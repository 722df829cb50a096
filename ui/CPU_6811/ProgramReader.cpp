/*
 * Loads a chosen file into the program by one of two routes, picked from its path: straight into
 * the lists and symbol tables, or replayed as assembly source. Both routes read through the same
 * TextLineReader, and a true result means the file was read to its end.
 */
#include "ui/CPU_6811/ProgramReader.h"

#include "asmfile/FileNames.h"
#include "asmfile/ProgramFile.h"
#include "asmfile/TextLineReader.h"

namespace hc11 {

ProgramReader::ProgramReader(SourceReplay replay, InstructionList& lines, WindowState& state)
    : replay_(replay), lines_(lines), state_(state) {}

std::optional<std::string> ProgramReader::askPath() {
    return replay_.platform.askOpenPath(FileDialogRequest{std::string(kProgramFileFilter), ""});
}

std::optional<bool> ProgramReader::OpenProgramFile() {
    const std::optional<std::string> path = askPath();
    if (!path) return std::nullopt;
    return readFile(*path);
}

// Returns false so that a caller can report the error and leave in one statement.
bool ProgramReader::fail(const FileError& error) {
    replay_.platform.showMessage(FileErrorBox(error));
    return false;
}

bool ProgramReader::readFile(const std::string& path, LoadReporter* reporter) {
    state_.currentFileName = path;
    TextLineReader in(path);
    if (in.error()) return fail(*in.error());
    replay_.window.setCaption(path);

    // Taken before reading, for the modified flag at the end: 10 unmodified lines that become 15
    // count as modified, while a program that was empty does not.
    const int linesBefore = lines_.count();
    const bool modifiedBefore = lines_.modified();
    if (ReadsAsProgramFile(path)) {
        if (const std::optional<FileError> error = ReadProgramFile(in, lines_, replay_.symbols)) return fail(*error);
    } else {
        // Only this copy gets the reporter, so a later read does not inherit it.
        SourceReplay replay = replay_;
        replay.reporter = reporter;
        switch (ReadAssemblySource(in, replay)) {
            case ReplayEnd::Finished: break;
            case ReplayEnd::ReadFailed: return fail(*in.error());
            // These two ends show no box here, and like the other failures they leave the modified
            // flag as the reading left it.
            case ReplayEnd::TableFull:
            case ReplayEnd::Closing: return false;
        }
    }
    // The program is the file's only when it was empty before; lines added to a program,
    // or a program changed before a pass, still need saving.
    lines_.setModified(linesBefore > 0 && (modifiedBefore || lines_.count() != linesBefore));
    return true;
}

}  // namespace hc11
