// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be read or saved, as a value the caller shows in a message box.

#include <string>
#include <system_error>

#include "platform/Platform.h"

namespace hc11 {

enum class FileAction { Read, Save };

enum class FileProblem {
    NotFound,
    FolderNotFound,
    PermissionDenied,
    NotRegularFile,
    DiskFull,
    ReadOnlyLocation,
    Damaged,  // a program file that ends early or holds more rows than a table takes
    Failed,   // anything else; the detail says what
};

struct FileError {
    FileAction action = FileAction::Read;
    std::string path;
    FileProblem problem = FileProblem::Failed;
    std::string detail;  // what the system said, or what is damaged

    // "permission denied", "the program file is damaged: it ends inside the equates table".
    std::string reason() const;
    // The whole text of the box: what failed, the file, and why.
    std::string message() const;
};

// The problem a failed system call reported (errno as an error code).
FileError FileErrorFrom(FileAction action, const std::string& path, std::error_code code);
// errno as an error code; an input/output error when the call left errno at 0.
std::error_code LastSystemError();

// The box a caller shows: exclamation icon, OK, title "Error".
MessageBoxRequest FileErrorBox(const FileError& error);

}  // namespace hc11
