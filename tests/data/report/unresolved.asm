LIMIT   EQU   5
        LDAA  #LIMIT
        LDAB  #LIMT
        BNE   AGAIN
        STAA  $40
