// SPDX-License-Identifier: GPL-3.0-or-later
#include "textio/TextLineReader.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "textio/FilePath.h"

namespace hc11 {

// Splits a file, or a text held in memory, into lines, one chunk at a time. next scans chunk_ from
// position_ up to filled_ and calls refill when nothing is left there; refill goes back to the
// start of the chunk and has readChunk load it from either source. The end of the input and a
// failure both set finished_, after which next keeps returning false, and error_ tells the two
// apart.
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

TextLineReader TextLineReader::fromText(std::string text, std::string name, std::size_t chunkSize) {
    TextLineReader reader;
    reader.path_ = std::move(name);
    reader.fromText_ = true;
    reader.text_ = std::move(text);
    // At least one byte: with an empty chunk the first read would deliver nothing and pass for the
    // end of the text.
    reader.chunk_.resize(std::max<std::size_t>(chunkSize, 1));
    return reader;
}

void TextLineReader::fail(std::error_code code) {
    error_ = FileErrorFrom(FileAction::Read, path_, code);
    finished_ = true;
}

bool TextLineReader::readChunk() {
    if (fromText_) {
        filled_ = std::min(chunk_.size(), text_.size() - textRead_);
        std::copy_n(text_.data() + textRead_, filled_, chunk_.data());
        textRead_ += filled_;
        return true;
    }
    errno = 0;
    in_.read(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
    filled_ = static_cast<std::size_t>(in_.gcount());
    // A short last chunk sets the stream's eof and fail bits but not bad, so its bytes still
    // count; the read after it delivers none, which refill takes as the end.
    if (in_.bad()) {
        filled_ = 0;  // nothing of a failed read counts
        fail(LastSystemError());
        return false;
    }
    return true;
}

bool TextLineReader::refill() {
    if (finished_) return false;
    position_ = 0;
    if (!readChunk()) return false;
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
        if (position_ == filled_ && !refill()) return any && !error_;
        // The LF of a pair may be the first byte of the next chunk, so it is looked for only once
        // a byte is there. "A", CR, LF, "B" in chunks of two gives "A", skips the LF after the
        // refill, then gives "B".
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
        skipLineFeed_ = *stop == '\r';
        ++position_;
        return true;
    }
}

}  // namespace hc11
