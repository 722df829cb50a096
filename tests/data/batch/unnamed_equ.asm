        LDAA #1
        EQU  5
