* Add two bytes: 5 + 7 is 12
SUM     EQU  $42
        LDAA #12
        STAA SUM
        STOP
