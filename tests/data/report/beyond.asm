PORTB   EQU   $1004
        LDAA  #$33
        STAA  $0150
        STAA  $1004
        STAA  PORTB
        LDX   $01FF
