// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file dropped on the main window opens as "&Open as New" opens it: a program file
// (.a11) or an assembly source (.asm), whatever the case of its extension. A modified
// program is offered for saving first, since a drop is easily made by mistake. Of several
// files the first opens and a message names the rest; any other kind of file is refused
// with a message. Nothing opens while a file is being read.

#include <QString>
#include <QStringList>

namespace hc11 {
class Platform;
class frmCPU_68HC11;
}  // namespace hc11

namespace hc11::qt {

// Whether a drop can open the file, by its name.
bool opensByDropping(const QString& path);

// Returns true when the first file was opened (read whole or not).
bool openDroppedFiles(frmCPU_68HC11& form, Platform& platform, const QStringList& paths);

}  // namespace hc11::qt
