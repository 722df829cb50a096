// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PaletteGrid.h"

#include <algorithm>

namespace hc11 {

namespace {

// clang-format off
constexpr std::array<PaletteCell, kInstructionCount> kCells{{
    /* 0 LDA */ {0, 0, true},    /* 1 STA */ {0, 1, true},    /* 2 ADD */ {2, 5, true},
    /* 3 SUB */ {2, 6, true},    /* 4 ADC */ {2, 7, true},    /* 5 SBC */ {2, 8, true},
    /* 6 ASL */ {5, 4, true},    /* 7 LSL */ {5, 5, true},    /* 8 ROL */ {5, 6, true},
    /* 9 CLR */ {1, 1, true},    /* 10 NEG */ {1, 3, true},   /* 11 COM */ {1, 4, true},
    /* 12 ABA */ {2, 1, true},   /* 13 SBA */ {2, 2, true},   /* 14 SEC */ {3, 4, true},
    /* 15 CLC */ {3, 5, true},   /* 16 DAA */ {3, 0, true},   /* 17 ORA */ {3, 1, true},
    /* 18 AND */ {3, 2, true},   /* 19 EOR */ {3, 3, true},   /* 20 TBA */ {2, 4, true},
    /* 21 TAB */ {2, 3, true},   /* 22 CBA */ {2, 0, true},   /* 23 INC */ {1, 2, true},
    /* 24 DEC */ {0, 2, true},   /* 25 CLV */ {3, 7, true},   /* 26 SEV */ {3, 6, true},
    /* 27 BRA */ {0, 4, true},   /* 28 */ {4, 5, false},      /* 29 */ {4, 6, false},
    /* 30 BNE */ {0, 3, true},   /* 31 BEQ */ {4, 7, false},  /* 32 EQU */ {1, 5, true},
    /* 33 label */ {1, 6, true}, /* 34 comment */ {1, 7, true}, /* 35 ORG */ {1, 8, true},
    /* 36 LD */ {0, 0, false},   /* 37 ST */ {0, 1, false},   /* 38 IN */ {1, 2, false},
    /* 39 DE */ {0, 2, false},   /* 40 CP */ {1, 0, false},   /* 41 TSX */ {2, 0, false},
    /* 42 TXS */ {2, 1, false},  /* 43 TSY */ {2, 2, false},  /* 44 TYS */ {2, 3, false},
    /* 45 XGDX */ {2, 4, false}, /* 46 XGDY */ {2, 5, false}, /* 47 PSHA */ {0, 7, true},
    /* 48 PULA */ {0, 8, true},  /* 49 JMP */ {4, 0, true},   /* 50 JSR */ {0, 5, true},
    /* 51 BSR */ {4, 1, true},   /* 52 RTS */ {0, 6, true},   /* 53 TAP */ {4, 2, true},
    /* 54 TPA */ {4, 3, true},   /* 55 TST */ {4, 4, true},   /* 56 BSET */ {4, 5, true},
    /* 57 BCLR */ {4, 6, true},  /* 58 BRSET */ {4, 7, true}, /* 59 BRCLR */ {4, 8, true},
    /* 60 ALSD */ {5, 4, false}, /* 61 LSLD */ {5, 5, false}, /* 62 CMP */ {1, 0, true},
    /* 63 BIT */ {3, 8, true},   /* 64 BLS */ {4, 6, false},  /* 65 BLO */ {4, 5, false},
    /* 66 BHS */ {4, 8, false},  /* 67 BHI */ {4, 7, false},  /* 68 BLE */ {4, 6, false},
    /* 69 BLT */ {4, 5, false},  /* 70 BGE */ {4, 8, false},  /* 71 BGT */ {4, 7, false},
    /* 72 BMI */ {4, 5, false},  /* 73 BPL */ {4, 6, false},  /* 74 BCS */ {4, 6, false},
    /* 75 BCC */ {4, 5, false},  /* 76 BVS */ {4, 8, false},  /* 77 BVC */ {4, 7, false},
    /* 78 MUL */ {5, 1, true},   /* 79 IDIV */ {5, 2, true},  /* 80 FDIV */ {5, 3, true},
    /* 81 NOP */ {5, 0, true},   /* 82 STOP */ {5, 8, true},  /* 83 START */ {5, 7, true},
    /* 84 OUTA */ {4, 8, false}, /* 85 FCB */ {4, 8, false},
}};
// clang-format on

}  // namespace

const std::array<BranchSetRow, kBranchSetCount> kBranchSets{{
    {BranchSet::Unsigned, "mnuMnemonicsBrnchUnsigned", {code::BLO, code::BLS, code::BHI, code::BHS}},
    {BranchSet::Signed, "mnuMnemonicsBrnchSigned", {code::BLT, code::BLE, code::BGT, code::BGE}},
    {BranchSet::CarryOverflow, "mnuMnemonicBrnchCV", {code::BCC, code::BCS, code::BVC, code::BVS}},
    {BranchSet::MinusPlus, "mnuMnemonicBrnchMinus", {code::BMI, code::BPL, code::BEQ, code::OUTA}},
    {BranchSet::Bits, "mnuMnemonicsBrnchBits", {code::BSET, code::BCLR, code::BRSET, code::BRCLR}},
}};

const PaletteCell& CellOf(MnemonicCode mnemonicCode) {
    static constexpr PaletteCell kNowhere{0, 0, false};
    if (!IsInstructionRow(mnemonicCode)) return kNowhere;
    return kCells[static_cast<std::size_t>(mnemonicCode)];
}

const BranchSetRow& BranchSetOf(BranchSet set) { return kBranchSets[static_cast<std::size_t>(set)]; }

bool InBranchSet(BranchSet set, MnemonicCode mnemonicCode) {
    const auto& codes = BranchSetOf(set).codes;
    return std::find(codes.begin(), codes.end(), mnemonicCode) != codes.end();
}

bool InABranchSet(MnemonicCode mnemonicCode) {
    return std::any_of(kBranchSets.begin(), kBranchSets.end(),
                       [&](const BranchSetRow& row) { return InBranchSet(row.set, mnemonicCode); });
}

}  // namespace hc11
