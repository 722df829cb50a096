PORTA   EQU   $1000
        LDX   #PORTA
        LDAA  PORTA
        BSET  0,X $01
WAIT    BRCLR 0,X $80 WAIT
        FDIV
        CLI
        SWI
        LDAA  $2000
        LDX   $01FF
        LDAA  $01FF
        JSR   $FFB8
        JMP   0,X
        BNE   5
        LDAA  NOWHERE
        CLRX
        STAA  #5
        INC   #1
        BRA   DATUM
        INCLUDE "more.asm"
DATUM   RMB   1
