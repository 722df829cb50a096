BYTES   FCB   $10,$20
WORD    FDB   $ABCD
NAME    FCC   "Hi"
        LDAA  BYTES+1
        LDX   WORD
        LDAB  NAME
