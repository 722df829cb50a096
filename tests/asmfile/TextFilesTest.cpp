// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "textio/SafeFileWriter.h"
#include "textio/TextLineReader.h"
#include "tests/asmfile/AsmFileRig.h"

namespace hc11::test {
namespace {

// Reads a file to its end and returns its lines without their line ends. A read error fails the
// calling test but still returns the lines read so far.
std::vector<std::string> ReadAll(const std::string& path) {
    TextLineReader in(path);
    std::vector<std::string> lines;
    std::string line;
    while (in.next(line)) lines.push_back(line);
    // next() returns false both at the end and on an error, so the error has to be asked for after
    // the loop. The message is evaluated only when the check fails, that is, when there is an
    // error to dereference.
    EXPECT_FALSE(in.error()) << in.error()->message();
    return lines;
}

// Whether the system lets this process past a permission that should stop it (root does).
bool PermissionsBite(const std::filesystem::path& lockedFolder) {
    // Creating a file is the test. If that is refused, the permission holds and the result is
    // true; if it succeeds, the result is false and the caller skips its test.
    std::ofstream probe(lockedFolder / "probe");
    if (!probe.is_open()) return true;
    probe.close();
    // The probe has to go again, or it would show up as an extra entry in the folder.
    std::filesystem::remove(lockedFolder / "probe");
    return false;
}

// The names in the folder, sorted because a directory iterator gives no fixed order. Comparing the
// full list reveals a leftover temporary file whatever it is called.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::size_t kChunk = TextLineReader::kChunkSize;

// A path that cannot be read or saved, with the problem and the reason the box gives.
struct FailureCase {
    std::string path;
    FileProblem problem;
    // Without the final full stop, which the expected box texts add themselves.
    const char* reason;
};

// CR LF, a lone LF and a lone CR each end a line. In "a\r\r\nb" the first CR ends "a" and the CR
// LF after it ends an empty line. A line end at the very end of the text adds no further line,
// while text after the last line end still counts as one.
TEST(TextLineReader, LineEndsAndBytes) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // The NUL case passes its length, 6 bytes, because a string built from a bare literal would
    // stop at the first NUL. With kChunk - 1 letters in front, the CR is the last byte of the
    // first chunk and the LF the first byte of the second, so the reader has to remember the CR
    // across the refill.
    const Case cases[] = {
        {"empty file", "", {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"lone LF", "a\nb\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"empty lines", "\r\n\r\n\n", {"", "", ""}},
        {"CR CR LF is an empty line between", "a\r\r\nb", {"a", "", "b"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"NUL bytes are kept", std::string("a\0b\r\n\0", 6), {std::string("a\0b", 3), std::string("\0", 1)}},
        {"bytes above 127 are kept", "\xe9t\xe9\xff\r\n", {"\xe9t\xe9\xff"}},
        {"tabs and trailing blanks are kept", "\tLDAA  #1   \r\n", {"\tLDAA  #1   "}},
        {"CR LF split across chunks", std::string(kChunk - 1, 'x') + "\r\nnext", {std::string(kChunk - 1, 'x'), "next"}},
        {"lone CR at a chunk's end", std::string(kChunk - 1, 'x') + "\rnext", {std::string(kChunk - 1, 'x'), "next"}},
        {"line end first in a chunk", std::string(kChunk, 'x') + "\r\n", {std::string(kChunk, 'x')}},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(folder.file("in.txt"), c.bytes);
        EXPECT_EQ(ReadAll(folder.file("in.txt")), c.lines);
        // Text in memory reads as the file does, whatever its chunks: a line end split
        // between two chunks ends one line, and a chunk of one byte splits every pair.
        for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, kChunk}) {
            SCOPED_TRACE("chunks of " + std::to_string(chunk));
            TextLineReader in = TextLineReader::fromText(c.bytes, "memory", chunk);
            std::vector<std::string> lines;
            std::string line;
            while (in.next(line)) lines.push_back(line);
            EXPECT_FALSE(in.error());
            EXPECT_EQ(lines, c.lines);
            // Asking again after the end must keep returning false and not bring back the last
            // line.
            EXPECT_FALSE(in.next(line));
        }
    }
}

TEST(TextLineReader, LongLinesAndManyLines) {
    ScratchFolder folder;
    std::string longLine;
    // The letters run through the alphabet, so a piece that is lost, repeated or moved while the
    // line is put together is likely to change the text and not just its length.
    for (int i = 0; i < 100000; ++i) longLine += static_cast<char>('a' + i % 26);
    WriteBytes(folder.file("long.txt"), "first\r\n" + longLine + "\r\nlast");
    EXPECT_EQ(ReadAll(folder.file("long.txt")), (std::vector<std::string>{"first", longLine, "last"}));

    std::vector<std::string> many;
    for (int i = 0; i < 10000; ++i) many.push_back("        LDAA  #" + std::to_string(i));
    WriteBytes(folder.file("many.txt"), CrLfLines(many));
    EXPECT_EQ(ReadAll(folder.file("many.txt")), many);
}

// A reader that could not open its file still exists: it holds the error and yields no lines. The
// same error then gives the text of the message box.
TEST(TextLineReader, FailuresNameTheFileAndTheReason) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.path() / "sub");
    // On reading, a missing folder counts as a missing file. Saving to such a path gives
    // FolderNotFound instead, as the writer's test below shows.
    const FailureCase cases[] = {
        {folder.file("missing.asm"), FileProblem::NotFound, "the file does not exist"},
        {folder.file("sub"), FileProblem::NotRegularFile, "it is not a regular file"},
        {folder.file("nofolder/x.asm"), FileProblem::NotFound, "the file does not exist"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.path);
        TextLineReader in(c.path);
        // This has to be an ASSERT, since the next lines dereference the error.
        ASSERT_TRUE(in.error());
        EXPECT_EQ(in.error()->problem, c.problem);
        std::string line;
        EXPECT_FALSE(in.next(line));
        const MessageBoxRequest box = FileErrorBox(*in.error());
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(box.icon, MsgIcon::Exclamation);
        EXPECT_EQ(box.buttons, MsgButtons::OK);
        EXPECT_EQ(box.text, "Could not read the file " + c.path + "\n" + c.reason + ".");
    }
}

TEST(TextLineReader, UnreadableFileIsAPermissionProblem) {
    ScratchFolder folder;
    const std::string path = folder.file("locked.asm");
    WriteBytes(path, "NOP\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // A user such as root opens the file in spite of its mode, and then there is no permission
    // problem to observe.
    if (std::ifstream(path).is_open()) GTEST_SKIP() << "permissions do not stop this user";
    TextLineReader in(path);
    ASSERT_TRUE(in.error());
    EXPECT_EQ(in.error()->problem, FileProblem::PermissionDenied);
    EXPECT_EQ(in.error()->reason(), "permission denied");
}

TEST(SafeFileWriter, WritesCrLfLinesInPlaceOfTheOldFile) {
    ScratchFolder folder;
    const std::string path = folder.file("PROG.asm");
    WriteBytes(path, std::string(1000, 'o'));  // longer than the new contents: nothing of it may stay
    // The lines hold a NUL, bytes above 127 and an empty last line, so the writer must go by
    // length and must still end the empty line with CR LF.
    const std::vector<std::string> lines{"LOOP", std::string("a\0b", 3), "\xe9\xff", ""};
    // The result is an optional error, so false means that the save succeeded.
    EXPECT_FALSE(WriteTextFile(path, lines));
    EXPECT_EQ(ReadBytes(path), CrLfLines(lines));
    EXPECT_EQ(ReadAll(path), lines);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"PROG.asm"});  // no temporary file left
}

// The save puts a new file in the old one's place, and a new file starts with permissions of its
// own. The old ones have to be carried over, here read and write for the owner and read for the
// group.
TEST(SafeFileWriter, KeepsTheOldFilesPermissions) {
    ScratchFolder folder;
    const std::string path = folder.file("PROG.asm");
    WriteBytes(path, "old\r\n");
    const auto perms = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                       std::filesystem::perms::group_read;
    std::filesystem::permissions(path, perms);
    EXPECT_FALSE(WriteTextFile(path, std::vector<std::string>{"new"}));
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms);
}

TEST(SafeFileWriter, AFailedSaveLeavesThePreviousFile) {
    ScratchFolder folder;
    // A folder stands where the file should go, so the target exists but cannot be replaced by a
    // file.
    std::filesystem::create_directory(folder.path() / "ASUB.A11");
    const FailureCase cases[] = {
        {folder.file("ASUB.A11"), FileProblem::NotRegularFile, "it is not a regular file"},
        {folder.file("nofolder/PROG.A11"), FileProblem::FolderNotFound, "the folder does not exist"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<FileError> error = WriteTextFile(c.path, std::vector<std::string>{"NOP"});
        ASSERT_TRUE(error);
        EXPECT_EQ(error->problem, c.problem);
        // A failed save adds a line about the previous file, which the box for a failed read does
        // not have.
        EXPECT_EQ(FileErrorBox(*error).text, "Could not save the file " + c.path + "\n" + c.reason +
                                                 ".\nThe previous file, if any, is unchanged.");
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "ASUB.A11"));
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"ASUB.A11"});
}

TEST(SafeFileWriter, AnAbandonedSaveLeavesThePreviousFile) {
    ScratchFolder folder;
    const std::string path = folder.file("PROG.asm");
    WriteBytes(path, "old\r\n");
    {
        // The inner block makes the destructor run before the checks. Without a commit it has to
        // remove the temporary file and leave the target alone.
        SafeFileWriter out(path);
        out.writeLine("half a program");
    }  // never committed
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"PROG.asm"});
}

// A save killed before its rename (no destructor runs) leaves its temporary file; the next
// save of the same file takes it over, so killed saves never pile up.
TEST(SafeFileWriter, AKilledSaveLeavesOneFileThatTheNextSaveReplaces) {
    ScratchFolder folder;
    const std::string path = folder.file("PROG.asm");
    WriteBytes(path, "old\r\n");
    // Three rounds show that the leftovers do not add up: after each one the folder holds the
    // target and a single temporary file.
    for (int kill = 1; kill <= 3; ++kill) {
        SCOPED_TRACE(kill);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SafeFileWriter out(path);
            out.writeLine(std::string(200000, 'h'));  // past the writer's buffer: bytes on disk
            // _exit ends the child without running destructors, so the writer cannot clean up, and
            // keeps the child from going on through the rest of the tests. The exit status tells
            // the parent whether the writing itself failed.
            _exit(out.error() ? 1 : 0);
        }
        int status = 0;
        // Waiting for the child comes first, because the folder may be inspected only once its
        // writing is over.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{"PROG.asm", "PROG.asm.saving.tmp"}));
        EXPECT_EQ(ReadBytes(path), "old\r\n");
    }
    EXPECT_FALSE(WriteTextFile(path, std::vector<std::string>{"new"}));
    EXPECT_EQ(ReadBytes(path), "new\r\n");
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"PROG.asm"});
}

// Saves before this one named their temporary files at random; a save removes those of its
// own file and nothing else.
TEST(SafeFileWriter, EarlierTemporaryFilesOfThisFileAreRemoved) {
    ScratchFolder folder;
    const struct {
        const char* name;
        bool removed;
    } planted[] = {
        {"PROG.asm.saving-0.tmp", true},
        {"PROG.asm.saving-999999999.tmp", true},
        {"PROG.asm.saving-.tmp", false},
        {"PROG.asm.saving-12x.tmp", false},
        {"PROG.asm.saving-12.tmp.keep", false},
        {"XPROG.asm.saving-1.tmp", false},
        {"OTHER.asm.saving-1.tmp", false},
        {"PROG.asm.saving.tmp.txt", false},
    };
    for (const auto& p : planted) WriteBytes(folder.file(p.name), "x");
    EXPECT_FALSE(WriteTextFile(folder.file("PROG.asm"), std::vector<std::string>{"new"}));
    for (const auto& p : planted) {
        EXPECT_EQ(std::filesystem::exists(folder.file(p.name)), !p.removed) << p.name;
    }
    EXPECT_EQ(ReadBytes(folder.file("PROG.asm")), "new\r\n");
}

// What stands at the temporary name is removed, never written through: a link there leaves
// the file it points at as it was.
TEST(SafeFileWriter, ALinkAtTheTemporaryNameIsNotFollowed) {
    ScratchFolder folder;
    const std::string victim = folder.file("VICTIM.txt");
    WriteBytes(victim, "keep\r\n");
    std::filesystem::create_symlink(victim, folder.path() / "PROG.asm.saving.tmp");
    EXPECT_FALSE(WriteTextFile(folder.file("PROG.asm"), std::vector<std::string>{"new"}));
    EXPECT_EQ(ReadBytes(victim), "keep\r\n");
    EXPECT_EQ(ReadBytes(folder.file("PROG.asm")), "new\r\n");
    // The link itself is gone: the temporary name was used for a real file, which then became
    // PROG.asm.
    EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{"PROG.asm", "VICTIM.txt"}));
}

// Two saves of one file at once share its temporary name: the later one is put in place
// whole, and the earlier one fails instead of putting the other's half-written file there.
TEST(SafeFileWriter, OfTwoSavesAtOnceTheLaterWins) {
    ScratchFolder folder;
    const std::string path = folder.file("PROG.asm");
    WriteBytes(path, "old\r\n");
    SafeFileWriter first(path);
    first.writeLine("first");
    // Opened while the first writer is still uncommitted, so it takes over the temporary name. The
    // order of these steps is what the test depends on.
    SafeFileWriter second(path);
    second.writeLine("second");
    // The first writer has to notice that the temporary file is no longer its own. If it renamed
    // whatever stands at that name, the second writer's unfinished text would become PROG.asm.
    const std::optional<FileError> failed = first.commit();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->reason(), "the system reported an error (another save of the file ran at the same time)");
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_FALSE(second.commit());
    EXPECT_EQ(ReadBytes(path), "second\r\n");
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"PROG.asm"});
}

// Two different obstacles: a folder in which no file can be created, and a read-only file in a
// folder that allows changes. A rename needs rights on the folder alone, so the second file stays
// unchanged only if the writer also respects the file's own mode.
TEST(SafeFileWriter, ReadOnlyFolderOrFileStaysUnchanged) {
    ScratchFolder folder;
    const std::filesystem::path locked = folder.path() / "locked";
    std::filesystem::create_directory(locked);
    const std::string inFolder = (locked / "PROG.A11").string();
    WriteBytes(inFolder, "old\r\n");
    const std::string readOnlyFile = folder.file("RO.A11");
    WriteBytes(readOnlyFile, "old\r\n");
    std::filesystem::permissions(readOnlyFile, std::filesystem::perms::owner_read);
    // Set after the files are written, since nothing can be created here afterwards. The execute
    // right stays so that the file inside can still be reached and read back.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (!PermissionsBite(locked)) GTEST_SKIP() << "permissions do not stop this user";
    for (const std::string& path : {inFolder, readOnlyFile}) {
        SCOPED_TRACE(path);
        const std::optional<FileError> error = WriteTextFile(path, std::vector<std::string>{"new"});
        ASSERT_TRUE(error);
        EXPECT_EQ(error->problem, FileProblem::PermissionDenied);
        EXPECT_EQ(ReadBytes(path), "old\r\n");
    }
}

TEST(FileError, SystemErrorsReadAsReasons) {
    struct Case {
        std::errc code;
        FileAction action;
        const char* reason;
    };
    // The same system error reads differently by action: no_such_file_or_directory means a missing
    // file when reading and a missing folder when saving.
    const Case cases[] = {
        {std::errc::no_space_on_device, FileAction::Save, "the disk is full"},
        {std::errc::read_only_file_system, FileAction::Save, "the location is read-only"},
        {std::errc::permission_denied, FileAction::Read, "permission denied"},
        {std::errc::no_such_file_or_directory, FileAction::Read, "the file does not exist"},
        {std::errc::no_such_file_or_directory, FileAction::Save, "the folder does not exist"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileErrorFrom(c.action, "P", std::make_error_code(c.code)).reason(), c.reason);
    }
    // An error without a wording of its own falls back to the system's message in parentheses. The
    // expected text asks the system for it too, because that wording differs between platforms.
    const FileError other = FileErrorFrom(FileAction::Read, "P", std::make_error_code(std::errc::io_error));
    EXPECT_EQ(other.reason(), "the system reported an error (" + std::make_error_code(std::errc::io_error).message() + ")");
}

}  // namespace
}  // namespace hc11::test
