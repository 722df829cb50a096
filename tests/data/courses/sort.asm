* Bubble sort of a table, smallest first
SIZE    EQU   6
        ORG   $0010
LIST    FCB   $31, $07, $FF, $00, $80, $07
SWAPS   RMB   1
        ORG   $C000
SORT    CLR   SWAPS
        LDX   #LIST
PASS    LDAA  0, X
        CMPA  1, X
        BLS   NOSWAP
        LDAB  1, X
        STAB  0, X
        STAA  1, X
        INC   SWAPS
NOSWAP  INX
        CPX   #LIST+SIZE-1
        BNE   PASS
        TST   SWAPS
        BNE   SORT
        BRA   *
        END
