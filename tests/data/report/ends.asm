        LDAA  #1
LOOP    INCA
        CMPA  #4
        BNE   LOOP
        BRA   *
        LDAA  #$FF
        END
