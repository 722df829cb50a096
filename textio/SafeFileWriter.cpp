// SPDX-License-Identifier: GPL-3.0-or-later
#include "textio/SafeFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "textio/FilePath.h"

namespace hc11 {

namespace {

constexpr std::string_view kTemporarySuffix = ".saving.tmp";
// The random names of earlier saves: NAME.saving-DIGITS.tmp.
constexpr std::string_view kEarlierInfix = ".saving-";
constexpr std::string_view kEarlierSuffix = ".tmp";

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool isEarlierTemporary(const std::string& name, const std::string& target) {
    const std::string prefix = target + std::string(kEarlierInfix);
    if (name.size() <= prefix.size() + kEarlierSuffix.size()) return false;
    if (!name.starts_with(prefix) || !name.ends_with(kEarlierSuffix)) return false;
    const auto digits = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - kEarlierSuffix.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What saves before this one may have left beside the target when they were killed.
void removeEarlierTemporaries(const std::filesystem::path& target) {
    const std::string name = target.filename().string();
    std::error_code ignored;
    for (auto it = std::filesystem::directory_iterator(folderOf(target), ignored);
         it != std::filesystem::directory_iterator(); it.increment(ignored)) {
        if (isEarlierTemporary(it->path().filename().string(), name)) std::filesystem::remove(it->path(), ignored);
    }
}

// Makes the rename itself durable. A folder that cannot be synced still holds the new
// file, so the save has succeeded either way.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path SafeFileWriter::TemporaryFor(const std::filesystem::path& target) {
    std::filesystem::path name = target;
    name += std::string(kTemporarySuffix);
    return name;
}

SafeFileWriter::SafeFileWriter(const std::string& path) : path_(path), target_(FilePath(path)) {
    std::error_code code;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target_, code))) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(target_, code);
        if (!code) target_ = resolved;
    }
    const std::filesystem::file_status status = std::filesystem::status(target_, code);
    const bool exists = std::filesystem::exists(status);
    if (exists && !std::filesystem::is_regular_file(status)) {
        error_ = FileError{FileAction::Save, path_, FileProblem::NotRegularFile, {}};
        return;
    }
    if (exists) {
        // A file the user may not change stays unchanged, although the folder would let the
        // replacement through. Opening to append changes neither its bytes nor its time.
        errno = 0;
        const int probe = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (probe < 0) {
            failWithErrno();
            return;
        }
        ::close(probe);
    }
    removeEarlierTemporaries(target_);
    temporary_ = TemporaryFor(target_);
    // What a killed save left goes; so does anything else under the name, a link included,
    // which is removed itself and never written through.
    std::filesystem::remove(temporary_, code);
    errno = 0;
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        failWithErrno();
        temporary_.clear();  // nothing was created
        return;
    }
    struct stat created {};
    if (::fstat(fd_, &created) != 0) {
        failWithErrno();
        closeFile();
        std::filesystem::remove(temporary_, code);
        temporary_.clear();
        return;
    }
    device_ = created.st_dev;
    inode_ = created.st_ino;
    // The new file keeps the permissions the old one had.
    if (exists && ::fchmod(fd_, static_cast<mode_t>(status.permissions()) & 07777) != 0) failWithErrno();
    buffer_.reserve(kBufferSize + 256);
}

SafeFileWriter::~SafeFileWriter() {
    if (!committed_) discard();
}

void SafeFileWriter::fail(std::error_code code) {
    if (!error_) error_ = FileErrorFrom(FileAction::Save, path_, code);
}

void SafeFileWriter::failWithErrno() { fail(LastSystemError()); }

bool SafeFileWriter::writeBuffer() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        errno = 0;
        const ssize_t written = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failWithErrno();
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    buffer_.clear();
    return true;
}

bool SafeFileWriter::temporaryIsOurs() const {
    struct stat now {};
    return ::lstat(temporary_.c_str(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_;
}

void SafeFileWriter::closeFile() {
    if (fd_ < 0) return;
    errno = 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!closed) failWithErrno();
}

void SafeFileWriter::discard() {
    closeFile();
    if (temporary_.empty()) return;
    std::error_code ignored;
    if (temporaryIsOurs()) std::filesystem::remove(temporary_, ignored);
    temporary_.clear();
}

void SafeFileWriter::writeLine(std::string_view line) {
    if (error_) return;
    buffer_.append(line);
    buffer_.append("\r\n");
    if (buffer_.size() >= kBufferSize) writeBuffer();
}

void SafeFileWriter::write(std::string_view bytes) {
    if (error_) return;
    buffer_.append(bytes);
    if (buffer_.size() >= kBufferSize) writeBuffer();
}

std::optional<FileError> SafeFileWriter::commit() {
    if (!error_) writeBuffer();
    if (!error_) {
        errno = 0;
        if (::fsync(fd_) != 0) failWithErrno();
    }
    // Another save of the same file that started meanwhile took the name over: its file is
    // not ours to put in place.
    if (!error_ && !temporaryIsOurs()) {
        error_ = FileError{FileAction::Save, path_, FileProblem::Failed, "another save of the file ran at the same time"};
    }
    if (!error_) closeFile();
    if (!error_) {
        std::error_code code;
        std::filesystem::rename(temporary_, target_, code);
        if (code) fail(code);
    }
    if (error_) {
        discard();
        return error_;
    }
    committed_ = true;
    temporary_.clear();
    syncFolder(folderOf(target_));
    return std::nullopt;
}

}  // namespace hc11
