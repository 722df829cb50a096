/*
 * Writes text lines to a temporary file beside the target and renames it over the target on
 * commit. The constructor settles which file is replaced, checks that it can be, and opens the
 * temporary one; the lines follow, then a single commit. The first failure is kept in error_,
 * turns later writes into no-ops and makes commit discard the temporary file. Destroying a writer
 * without a successful commit discards it as well.
 */
#include "asmfile/SafeFileWriter.h"

#include <cerrno>
#include <chrono>

#include "asmfile/FilePath.h"

namespace hc11 {

namespace {

// A name beside the target that no file has yet.
std::filesystem::path freeTemporaryName(const std::filesystem::path& target) {
    // The clock only picks where the numbering starts; each name already taken moves it on by one.
    const auto seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::filesystem::path name;
    std::error_code ignored;
    for (unsigned long long attempt = 0;; ++attempt) {
        name = target;
        name += ".saving-" + std::to_string((seed + attempt) % 1000000007ULL) + ".tmp";
        // symlink_status does not follow links, so even a link that leads nowhere counts as a
        // taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, ignored))) return name;
    }
}

}  // namespace

SafeFileWriter::SafeFileWriter(const std::string& path) : path_(path), target_(FilePath(path)) {
    std::error_code code;
    // A rename onto a link would replace the link itself, so the file it leads to becomes the
    // target. If resolving fails, the path stays as given.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target_, code))) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(target_, code);
        if (!code) target_ = resolved;
    }
    const std::filesystem::file_status status = std::filesystem::status(target_, code);
    // A target that does not exist passes, since the save may create it; a folder or a device does
    // not.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error_ = FileError{FileAction::Save, path_, FileProblem::NotRegularFile, {}};
        return;
    }
    if (std::filesystem::exists(status)) {
        // A file the user may not change stays unchanged, although the folder would let the
        // replacement through. Opening to append changes neither its bytes nor its time.
        errno = 0;
        std::ofstream probe(target_, std::ios::out | std::ios::app | std::ios::binary);
        if (!probe.is_open()) {
            fail(LastSystemError());
            return;
        }
    }
    temporary_ = freeTemporaryName(target_);
    // A stream tells only that it failed, so errno is cleared first to keep an older code from
    // being reported as the cause.
    errno = 0;
    out_.open(temporary_, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!out_.is_open()) {
        fail(LastSystemError());
        temporary_.clear();  // nothing was created
    }
}

SafeFileWriter::~SafeFileWriter() {
    if (!committed_) discard();
}

void SafeFileWriter::fail(std::error_code code) {
    if (!error_) error_ = FileErrorFrom(FileAction::Save, path_, code);
}

void SafeFileWriter::discard() {
    if (out_.is_open()) out_.close();
    // Empty when no temporary file was created, or once it was removed or renamed; this makes a
    // second call harmless.
    if (temporary_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    temporary_.clear();
}

void SafeFileWriter::writeLine(std::string_view line) {
    if (error_) return;
    errno = 0;
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.write("\r\n", 2);
    if (!out_) fail(LastSystemError());
}

std::optional<FileError> SafeFileWriter::commit() {
    if (!error_) {
        errno = 0;
        out_.flush();
        if (!out_) fail(LastSystemError());
    }
    // Closing can fail as well, and it has to come before the rename, which some platforms refuse
    // for an open file.
    if (!error_) {
        errno = 0;
        out_.close();
        if (out_.fail()) fail(LastSystemError());
    }
    if (!error_) {
        std::error_code code;
        // The new file keeps the permissions the old one had.
        const std::filesystem::file_status old = std::filesystem::status(target_, code);
        if (!code && std::filesystem::exists(old)) {
            std::filesystem::permissions(temporary_, old.permissions(), code);
        }
        // The rename sets code anew, so a failure to copy the permissions does not fail the save.
        std::filesystem::rename(temporary_, target_, code);
        if (code) fail(code);
    }
    if (error_) {
        discard();
        return error_;
    }
    committed_ = true;
    temporary_.clear();
    return std::nullopt;
}

}  // namespace hc11
