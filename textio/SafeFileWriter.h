// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saves a text file so that a failed save never destroys the previous one: the lines go to
// a temporary file in the same folder, which is synced to the disk and replaces the old
// file only when every line, the sync and the close succeeded; the folder is synced after
// the rename. Lines are written as single bytes, each ended by CR LF.
//
// Each target has one temporary name ("PROG.A11.saving.tmp"), so a save that was killed
// before its rename leaves at most that one file, which the next save replaces. The random
// names earlier saves used ("PROG.A11.saving-123.tmp") are removed by the next save too.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "textio/FileError.h"

namespace hc11 {

class SafeFileWriter {
public:
    // Creates the temporary file beside `path`; error() says why when that failed.
    explicit SafeFileWriter(const std::string& path);
    // A writer that was not committed removes its temporary file; the old file stays.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Writes the line and CR LF; does nothing once a write has failed.
    void writeLine(std::string_view line);
    // Writes the bytes as they are, for a format with line ends of its own.
    void write(std::string_view bytes);

    // Finishes the file and puts it in place of the old one. No value on success.
    std::optional<FileError> commit();

    const std::optional<FileError>& error() const { return error_; }

    // The temporary file a save to `target` writes.
    static std::filesystem::path TemporaryFor(const std::filesystem::path& target);

private:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    void fail(std::error_code code);
    void failWithErrno();
    bool writeBuffer();
    // Whether the temporary name still holds the file this writer created.
    bool temporaryIsOurs() const;
    void closeFile();
    void discard();

    std::string path_;               // as the caller named it, for messages
    std::filesystem::path target_;   // the file replaced (a link's target, not the link)
    std::filesystem::path temporary_;
    int fd_ = -1;
    dev_t device_ = 0;               // of the temporary file, as created
    ino_t inode_ = 0;
    std::string buffer_;
    bool committed_ = false;
    std::optional<FileError> error_;
};

// Writes all lines to `path` with a SafeFileWriter. No value on success.
template <typename Lines>
std::optional<FileError> WriteTextFile(const std::string& path, const Lines& lines) {
    SafeFileWriter out(path);
    for (const auto& line : lines) out.writeLine(line);
    return out.commit();
}

}  // namespace hc11
