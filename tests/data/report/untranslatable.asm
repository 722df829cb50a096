        LDAA  #3
        SWI
        BRCLR 0,X $80 *
        STAA  $1000
        LDAB  #4
