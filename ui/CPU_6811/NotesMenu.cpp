// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/NotesMenu.h"

#include "platform/Platform.h"
#include "ui/CPU_6811/BugReportAddress.h"

namespace hc11 {

namespace {

// The notes line by line; an empty entry is an empty line. The limitations' bullet is
// character 169 of the single-byte character set the program's texts use.
// clang-format off
constexpr std::string_view kBugsLines[] = {
    "",
    "[1] When symbol table is being compacted",
    "  after deletion of an equates instruction, ",
    "  or after loading of an .asm file,",
    "  may get some messages that can be ignored",
    "  Or may get errors with branches after deletes.",
    "  Run menu Instructions-Purge Labels to fix.",
    "  You may need to purge equates at times too.",
    "  Purges recalculate the tables.",
    "[2] V 2.5a: Bug 1 appears fixed now but purging equates",
    "  tends to force all register A's to B's",
    "  ie LDAB becomes LDAA",
    "  This is a problem for .asm loads.",
    "  They need an equates purge after loading.",
    "  For now just overwrite those instructions",
    "[3] V 2.5b: Bug 2 appears fixed now.",
    "  Equates and address labels are now purged",
    "  after the load of an .asm",
    "[4] V 2.6: IDIV doesn't compute C flag.",
    "  FDIV not implemented",
    "Please report bugs by email to:",
    kBugReportAddress,
    "See the notes menus",
};
// Newest version first. The empty first entry makes the text begin with a carriage return, which
// leaves a blank line at the top of the box.
constexpr std::string_view kVersionLines[] = {
    "",
    "v2.6 NOP, MUL Implemented.  IDIV implemented except for C flag",
    "     A bug with recording of relative branches also fixed.",
    "v2.5a,b Bugs with symbol and address table purging fixed.",
    "v2.5 Can drag mouse over RAM grid then enter value to fill selection.",
    "v2.4 Can load and save .asms now.  Labels and flow instructions OK",
    "v2.3 Can delete equate and address labels",
    "v2.2 Can load .asms now.  No label operands nor Flow Instructions",
    "v2.1a: Fixed dialog box for step runs.",
    "",
    "VM.mX  N = Major feature changes, m = minor feature changes, X = bug fixes",
    "",
    "See the notes menus",
};
// The bullet is a literal of its own because a hexadecimal escape takes in every hexadecimal digit
// that follows it; ending the literal there keeps later wording from changing the character. It is
// a single byte, not UTF-8.
constexpr std::string_view kLimitsLines[] = {
    "",
    "\xA9" " This version will load asms such that fields are separated by",
    "    whitespace (tabs or spaces).",
    "\xA9" " The operands must not have any spaces in them though.",
    "    eg LDAA 0,X   is valid whereas LDAA 0,  X   is not.",
    "    eg LDAA #45   is valid whereas LDAA #  45   is not.",
    "\xA9" " The constants used as operands must not be expressions,",
    "    nor can they be characters.  eg LDAA #'A    is invalid .",
    "\xA9" " Labels are limited (truncated) to 6 characters.",
    "\xA9" " Syntax errors in .asms are generally not trapped at loading.",
    "\xA9" " Some instructions still not implemented, esp HW oriented ones.",
    "    eg No interrupts.",
    "\xA9" " Operands entered in hex or decimal are recorded as hex only in ",
    "    instruction list, except for equates which are recorded",
    "    as hex or decimal as entered.  This applies for .asms too.",
    "",
    "See the notes menus",
};
// Has no empty first entry, unlike the other three notes, so its text starts right at the top of
// the box.
constexpr std::string_view kToDoLines[] = {
    "[0] Compact code",
    "[1] Allow Instruction List playback mode. DONE",
    "[2.0] Fully implement all flags, esp. V DONE?",
    "[2.1] Add unimplemented instructions. DONE",
    "[3] Add tracing of instruction list",
    "[4] Add PSEUDO OPS (LABELS EQU, SYB. BRA's etc) DONE'",
    "[5] Animate instructions.",
    "[6] Animate ALU instructions.",
    "[7] Show IO registers, with EVBU animation.",
    "[8] Show IO board with animation.",
    "[9] Add assembly, files etc. DONE",
    "[A] Add evbu board interaction.",
    "[B] Use tabs to sort instruction buttons",
    "[C] Enter RAM values directly DONE",
    "",
    "See the notes menus",
};
// clang-format on

struct NoteRow {
    // Must match a name in the menu table exactly, as MenuTree::item aborts on an unknown one
    // while the NotesMenu is being constructed.
    std::string_view menuItem;
    std::string_view title;
    // Points into one of the arrays above. The arrays differ in length, so the count travels
    // beside the pointer.
    const std::string_view* lines;
    std::size_t lineCount;
};

// Deduces the line count from the array itself, so adding or removing a line of a note needs no
// other change. Only the array's address is kept, so the array must have static storage, as those
// above do.
template <std::size_t N>
constexpr NoteRow row(std::string_view item, std::string_view title, const std::string_view (&lines)[N]) {
    return NoteRow{item, title, lines, N};
}

// In the order of Note.
constexpr NoteRow kNotes[] = {
    row("MnuNotesBugs", "Bug Report as of 7/7/95", kBugsLines),
    row("mnuNotesThisVersion", "Notes, this version 2.6 as of 8/7/95", kVersionLines),
    row("mnuNotesLimits", "Limitations, this version 2.5b as of 6/7/95", kLimitsLines),
    row("mnuNotesToDo", "To Do List as of 7/7/95", kToDoLines),
};

}  // namespace

// Uses the enumerator's value as the index into kNotes, so a new note needs its enumerator and its
// row at the same position.
NoteText NoteFor(Note note) {
    const NoteRow& row = kNotes[static_cast<std::size_t>(note)];
    NoteText out{std::string(row.title), {}};
    for (std::size_t i = 0; i < row.lineCount; ++i) {
        // Puts the separator between entries and not after the last. The entries "", "a" and "b"
        // would give a carriage return, "a", a carriage return and "b".
        if (i > 0) out.text += '\r';
        out.text += row.lines[i];
    }
    return out;
}

// Attaches the click handlers once, at construction. Each handler keeps the address of this
// object, so the object must stay in place for as long as the menu items can be clicked; the note
// is captured by value because the loop variable is gone by then.
NotesMenu::NotesMenu(Platform& platform, const MenuTree& menus) : platform_(platform) {
    for (Note note : {Note::Bugs, Note::ThisVersion, Note::Limits, Note::ToDo}) {
        menus.item(kNotes[static_cast<std::size_t>(note)].menuItem).onClick = [this, note] { show(note); };
    }
}

// Builds the text afresh on each call, so both strings can be moved into the message box.
void NotesMenu::show(Note note) {
    NoteText shown = NoteFor(note);
    platform_.showMessage(messageBox(std::move(shown.text), MsgButtons::OK, MsgIcon::Information, std::move(shown.title)));
}

}  // namespace hc11
