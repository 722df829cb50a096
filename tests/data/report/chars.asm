        LDAA  #'A
        LDAB  #'z'
        CMPA  #'A
