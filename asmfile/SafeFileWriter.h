#pragma once
// Saves a text file so that a failed save never destroys the previous one: the lines go to
// a temporary file in the same folder, which replaces the old file only when every line,
// the flush and the close succeeded. Lines are written as single bytes, each ended by CR LF.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "asmfile/FileError.h"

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

    // Finishes the file and puts it in place of the old one. No value on success.
    std::optional<FileError> commit();

    const std::optional<FileError>& error() const { return error_; }

private:
    void fail(std::error_code code);
    void discard();

    std::string path_;               // as the caller named it, for messages
    std::filesystem::path target_;   // the file replaced (a link's target, not the link)
    std::filesystem::path temporary_;
    std::ofstream out_;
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
