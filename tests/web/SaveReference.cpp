// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's save of a program, for the browser tests to compare the page's download
// with: reads FILE as "&Open as New" does and writes it with Save As to OUT, whose
// extension picks a program file or assembly source, as the dialog's answer does.

#include <iostream>

#include "tests/rig/WindowRig.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: web_save_reference FILE OUT\n";
        return 2;
    }
    hc11::test::WindowRig rig;
    if (!rig.parts.fileMenu.openAsNew(argv[1])) {
        std::cerr << "web_save_reference: could not read " << argv[1] << "\n";
        return 1;
    }
    rig.platform.answerSave(std::string(argv[2]));
    rig.parts.fileMenu.mnuFileSaveAs_Click();
    return 0;
}
