* A program with its reset vector, written for a board:
* its variables are named by EQU in the low RAM
ORDEN   EQU   $0000
COUNT   EQU   $0001
WIDE    EQU   $0002
        ORG   $C000
RESET   LDAA  #7
        STAA  ORDEN
        CLR   COUNT
        INC   COUNT
        LDX   #$FFFF
        STX   WIDE
        BRA   *
        ORG   $FFFE
        FDB   $C000
