COUNT  EQU      $20
BIG    EQU      N30GE0
    EQU      -5
       LDAA    #COUNT
       LDX     #BIG
  þþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþþò     STAA     COUNT
       A A   DD COUNT,X
       LDAB    #NEG

