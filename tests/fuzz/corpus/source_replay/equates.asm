COUNT  EQU      $20
BIG    EQU      300
NEG    EQU      -5
       LDAA    #COUNT
       LDX     #BIG
       STAA     COUNT
       ADDA     COUNT,X
       LDAB    #NEG

