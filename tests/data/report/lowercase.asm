TABLE   EQU   $30
        LDX   #TABLE
        LDAA  #$5A
        STAA  1,x
        LDAB  1,x
