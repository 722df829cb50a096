       LDAA    #$05
LOOP
       DECA
       BNE      LOOP
       NOP
