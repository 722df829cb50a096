* Counts the bits set in VALUE, halves a signed number and
* rotates VALUE right through the carry the halving left
        ORG   $0000
VALUE   FCB   $B5
BITS    RMB   1
NUMBER  FCB   -6
HALF    RMB   1
WORD    FDB   $8003
        ORG   $C000
MAIN    CLR   BITS
        LDAA  VALUE
        LDAB  #8
LOOP    LSRA
        BCC   SKIP
        INC   BITS
SKIP    DECB
        BNE   LOOP
        LDAA  NUMBER
        ASRA
        STAA  HALF
        ROR   VALUE
        LDD   WORD
        LSRD
        STD   WORD
        BRA   *
