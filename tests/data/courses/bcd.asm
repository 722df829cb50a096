* Adds pairs of four-digit BCD numbers: for each pair the
* sum (two bytes) and the carry out (one byte)
        ORG   $0000
PAIRS   FDB   $1999, $0001
        FDB   $9999, $9999
SUMS    RMB   6
        ORG   $C000
MAIN    LDS   #$01EF
        LDX   #PAIRS
        LDY   #SUMS
        JSR   BCDADD
        LDX   #PAIRS+4
        LDY   #SUMS+3
        JSR   BCDADD
        BRA   *
BCDADD  LDAA  1,X
        ADDA  3,X
        DAA
        STAA  1,Y
        LDAA  0,X
        ADCA  2,X
        DAA
        STAA  0,Y
        LDAA  #0
        ROLA
        STAA  2,Y
        RTS
