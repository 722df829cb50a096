        ORG   $0010
BYTES   FCB   1,$FF,-1,'A
        DB    %101,@17
WORDS   FDB   $1234,BYTES
        DW    -2
TEXT    FCC   "Hi!"
        FCC   /a b/
        FCB   'ok',0
ZEROS   BSZ   2
TLEN    EQU   *-TEXT
ENDDAT
        ORG   $C000
        LDX   #TEXT
        LDAB  #TLEN
        LDY   #ENDDAT
        LDD   WORDS
