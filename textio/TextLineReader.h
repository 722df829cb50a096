// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a text file line by line as single bytes, in chunks, so a file of any size is
// read without holding more than one line. A line ends at CR LF, a lone LF or a lone CR;
// every other byte (NUL included) is kept as it is, and a last line without an end counts.

#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "textio/FileError.h"

namespace hc11 {

class TextLineReader {
public:
    static constexpr std::size_t kChunkSize = 64 * 1024;

    // Opens the file; error() says why when it could not be opened.
    explicit TextLineReader(const std::string& path);
    // Reads text already in memory as a file holding those bytes would be read, `chunkSize`
    // bytes at a time; `name` stands for the path in messages.
    static TextLineReader fromText(std::string text, std::string name, std::size_t chunkSize = kChunkSize);

    // The next line without its line end; false at the end of the file or after a failure.
    bool next(std::string& line);

    // Set when the file could not be opened or a read failed.
    const std::optional<FileError>& error() const { return error_; }
    const std::string& path() const { return path_; }

private:
    TextLineReader() = default;
    bool refill();
    // The next chunk's bytes from the file or the text; false after a failed read.
    bool readChunk();
    void fail(std::error_code code);

    std::string path_;
    std::ifstream in_;
    bool fromText_ = false;
    std::string text_;
    std::size_t textRead_ = 0;
    std::vector<char> chunk_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    bool skipLineFeed_ = false;  // the last line ended with a CR that may pair with an LF
    bool finished_ = false;
    std::optional<FileError> error_;
};

}  // namespace hc11
