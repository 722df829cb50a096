// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/BreakpointFile.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "textio/FilePath.h"
#include "textio/SafeFileWriter.h"
#include "textio/TextLineReader.h"

namespace hc11 {

namespace {

// The note quotes at most this many ignored lines, though its count covers them all, so a damaged
// file cannot flood the status box.
constexpr std::size_t kNamedIgnoredLines = 5;

// The result views the caller's text; a text of blanks and tabs alone gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A line number of the program, from 1, or none.
std::optional<int> lineNumber(std::string_view text, int programLines) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "12x" stops early and is refused, "-3" parses but is
    // below 1, and a number too large for an int comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || number < 1 || number > programLines)
        return std::nullopt;
    return number;
}

}  // namespace

std::string BreakpointFileName(const std::string& programPath) { return programPath + ".brk"; }

BreakpointFileReading ReadBreakpointFile(const std::string& programPath, int programLines) {
    BreakpointFileReading reading;
    const std::string path = BreakpointFileName(programPath);
    std::error_code ignored;
    if (!std::filesystem::exists(FilePath(path), ignored)) return reading;  // no breakpoints kept
    TextLineReader in(path);
    std::vector<std::string> bad;
    std::size_t badCount = 0;
    std::string line;
    while (in.next(line)) {
        const std::string_view text = trimmed(line);
        if (text.empty()) continue;
        if (const auto number = lineNumber(text, programLines)) {
            // The file counts from 1 and the list from 0, so "1" becomes index 0. File order and
            // repeated numbers are kept.
            reading.lines.push_back(*number - 1);
        } else {
            // Copied, because the next read reuses `line`; 20 characters are enough to recognise
            // it.
            if (bad.size() < kNamedIgnoredLines) bad.emplace_back(text.substr(0, 20));
            ++badCount;
        }
    }
    // A read that fails midway gives no breakpoints at all rather than the part read so far.
    if (in.error()) {
        reading.note = "Breakpoints of " + path + " not read: " + in.error()->reason() + ".";
        reading.lines.clear();
        return reading;
    }
    if (badCount > 0) {
        reading.note = "Breakpoints of " + path + ": ignored " + std::to_string(badCount) +
                       (badCount == 1 ? " line" : " lines") + " naming no line of the program (";
        for (std::size_t i = 0; i < bad.size(); ++i) reading.note += (i ? ", \"" : "\"") + bad[i] + "\"";
        // With 7 ignored lines, five are quoted and ", ..." stands for the other two.
        reading.note += badCount > bad.size() ? ", ...)." : ").";
    }
    return reading;
}

std::optional<FileError> WriteBreakpointFile(const std::string& programPath, const std::vector<int>& lines) {
    const std::string path = BreakpointFileName(programPath);
    if (lines.empty()) {
        std::error_code code;
        // Removing a file that does not exist sets no error, so a program that never had
        // breakpoints succeeds here.
        std::filesystem::remove(FilePath(path), code);
        if (code) return FileErrorFrom(FileAction::Save, path, code);
        return std::nullopt;
    }
    SafeFileWriter out(path);
    for (const int line : lines) out.writeLine(std::to_string(line + 1));
    return out.commit();
}

}  // namespace hc11
