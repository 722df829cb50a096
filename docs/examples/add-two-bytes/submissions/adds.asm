* Add two bytes: N1 + N2 into A and SUM
N1      EQU  $40
N2      EQU  $41
SUM     EQU  $42
        LDAA N1
        ADDA N2
        STAA SUM
        STOP
