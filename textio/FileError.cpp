// SPDX-License-Identifier: GPL-3.0-or-later
#include "textio/FileError.h"

#include <array>
#include <cerrno>

namespace hc11 {

namespace {

// Turns a failed file operation into a value with a readable reason and builds the message box for
// it. An error code is sorted into a small set of problems, each with fixed wording in a table,
// and only the unclassified ones carry the system's own text. The caller fetches errno right after
// the failing call, makes the error from it, and asks for the box when it is ready to show one.
struct ProblemText {
    FileProblem problem;
    const char* reason;
};

// Raise the count with each row added: an unfilled entry would count as NotFound with a null
// reason.
constexpr std::array<ProblemText, 8> kReasons{{
    {FileProblem::NotFound, "the file does not exist"},
    {FileProblem::FolderNotFound, "the folder does not exist"},
    {FileProblem::PermissionDenied, "permission denied"},
    {FileProblem::NotRegularFile, "it is not a regular file"},
    {FileProblem::DiskFull, "the disk is full"},
    {FileProblem::ReadOnlyLocation, "the location is read-only"},
    {FileProblem::Damaged, "the program file is damaged"},
    {FileProblem::Failed, "the system reported an error"},
}};

bool isDiskFull(std::error_code code) {
    if (code == std::errc::no_space_on_device || code == std::errc::file_too_large) return true;
#ifdef EDQUOT
    // std::errc has no name for an exceeded quota, so the number is compared, and only within the
    // category where errno numbers have this meaning.
    if (code.value() == EDQUOT && code.category() == std::generic_category()) return true;
#endif
    return false;
}

FileProblem problemOf(FileAction action, std::error_code code) {
    // Comparing with std::errc goes by meaning, so codes from the system category match as well as
    // generic ones.
    if (code == std::errc::no_such_file_or_directory) {
        // A save creates its file, so a missing path there means the folder.
        return action == FileAction::Read ? FileProblem::NotFound : FileProblem::FolderNotFound;
    }
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted) {
        return FileProblem::PermissionDenied;
    }
    if (code == std::errc::is_a_directory) return FileProblem::NotRegularFile;
    if (code == std::errc::read_only_file_system) return FileProblem::ReadOnlyLocation;
    if (isDiskFull(code)) return FileProblem::DiskFull;
    return FileProblem::Failed;
}

}  // namespace

std::string FileError::reason() const {
    std::string text;
    for (const ProblemText& entry : kReasons) {
        if (entry.problem == problem) text = entry.reason;
    }
    if (detail.empty()) return text;
    // Damage reads on after a colon; other details go in brackets, as in "the system reported an
    // error (unknown error)".
    return problem == FileProblem::Damaged ? text + ": " + detail : text + " (" + detail + ")";
}

std::string FileError::message() const {
    const char* what = action == FileAction::Read ? "Could not read the file " : "Could not save the file ";
    std::string text = what + path + "\n" + reason() + ".";
    // Holds because SafeFileWriter fills a temporary file and renames it over the target only at
    // the end.
    if (action == FileAction::Save) text += "\nThe previous file, if any, is unchanged.";
    return text;
}

FileError FileErrorFrom(FileAction action, const std::string& path, std::error_code code) {
    FileError error{action, path, problemOf(action, code), {}};
    // A code of 0 also ends up as Failed, and its own message would speak of success.
    if (error.problem == FileProblem::Failed) error.detail = code ? code.message() : "unknown error";
    return error;
}

std::error_code LastSystemError() {
    // Read before anything else can overwrite it. Callers clear errno before the system call, or
    // an older failure could be reported.
    const int code = errno;
    return std::error_code(code != 0 ? code : EIO, std::generic_category());
}

MessageBoxRequest FileErrorBox(const FileError& error) {
    return messageBox(error.message(), MsgButtons::OK, MsgIcon::Exclamation, "Error");
}

}  // namespace hc11
