* count to five
COUNT   EQU  5
        LDAA #0
        LDAB #COUNT
LOOP    INCA
        DECB
        BNE  LOOP
        STAA $40
        STOP
