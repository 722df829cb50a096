#include "batch/FileOpening.h"


#include "asmfile/FileNames.h"
#include "asmfile/ProgramFile.h"
#include "asmfile/TextLineReader.h"
#include "batch/ConsolePlatform.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::batch {

namespace {

// Until the file menu's open-as-new reads files, a program file is read here the way it
// will read one; assembly source needs its replay. Remove once the file menu reads files.
std::optional<std::string> readProgramFileHere(frmCPU_68HC11& form, const std::string& path) {
    if (!ReadsAsProgramFile(path)) return "assembly source files cannot be read by this build yet";
    form.fileMenu.mnuFileNew_Click();
    TextLineReader in(path);
    if (const std::optional<FileError> problem = ReadProgramFile(in, form.lines, form.symbols)) return problem->reason();
    form.setCaption(path);
    form.state.currentFileName = path;
    form.lines.setModified(false);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> OpenAsNew(frmCPU_68HC11& form, const ConsolePlatform& platform, const std::string& path) {
    if (const TextLineReader probe(path); probe.error()) return probe.error()->reason();
    const std::size_t boxesBefore = platform.boxes().size();
    if (form.fileMenu.openAsNew(path)) return std::nullopt;
    if (platform.boxes().size() > boxesBefore) {
        // The box's lines as one line: "Could not read the file F: the program file is damaged".
        std::string why;
        for (const char c : platform.boxes().back().text) {
            if (c == '\n') why += ": ";
            else why += c;
        }
        return why;
    }
    return readProgramFileHere(form, path);
}

}  // namespace hc11::batch
