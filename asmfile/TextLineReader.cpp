/*
 * Reads a file chunk by chunk and hands out its lines without their ends, taking LF, CR and CR LF
 * alike. The constructor checks and opens the file; after that each next() scans the current chunk
 * and calls refill() when it is used up. A failure is kept in error_ and sets finished_, so that
 * no further chunk is read.
 */
#include "asmfile/TextLineReader.h"

#include <cerrno>
#include <filesystem>

#include "asmfile/FilePath.h"

namespace hc11 {

TextLineReader::TextLineReader(const std::string& path) : path_(path) {
    const std::filesystem::path file = FilePath(path);
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(file, code);
    if (!std::filesystem::exists(status)) {
        fail(code ? code : std::make_error_code(std::errc::no_such_file_or_directory));
        return;
    }
    // A folder, a pipe or a device would fail or never end.
    if (!std::filesystem::is_regular_file(status)) {
        error_ = FileError{FileAction::Read, path_, FileProblem::NotRegularFile, {}};
        finished_ = true;
        return;
    }
    errno = 0;
    in_.open(file, std::ios::in | std::ios::binary);
    if (!in_.is_open()) {
        fail(LastSystemError());
        return;
    }
    chunk_.resize(kChunkSize);
}

void TextLineReader::fail(std::error_code code) {
    error_ = FileErrorFrom(FileAction::Read, path_, code);
    finished_ = true;
}

bool TextLineReader::refill() {
    if (finished_) return false;
    errno = 0;
    in_.read(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
    filled_ = static_cast<std::size_t>(in_.gcount());
    position_ = 0;
    if (in_.bad()) {
        fail(LastSystemError());
        return false;
    }
    if (filled_ == 0) {
        finished_ = true;
        return false;
    }
    return true;
}

bool TextLineReader::next(std::string& line) {
    line.clear();
    bool any = false;  // a byte or a line end was seen: there is a line to return
    for (;;) {
        // At the end of the file, text without a line end still counts as a line, while "a\n"
        // gives "a" and then false, not an extra empty line.
        if (position_ == filled_ && !refill()) return any && !error_;
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (chunk_[position_] == '\n') {
                ++position_;
                continue;
            }
        }
        const char* begin = chunk_.data() + position_;
        const char* end = chunk_.data() + filled_;
        const char* stop = begin;
        while (stop != end && *stop != '\n' && *stop != '\r') ++stop;
        line.append(begin, stop);
        any = true;
        position_ += static_cast<std::size_t>(stop - begin);
        if (stop == end) continue;
        // The LF of a CR LF may be in the next chunk, so the skip is remembered, not looked up:
        // "a\r" then "\nb" gives "a" and "b".
        skipLineFeed_ = *stop == '\r';
        ++position_;
        return true;
    }
}

}  // namespace hc11
