        LDAA  0,x
        STAA  5,y
        LDAB  ,X
        LDD   $10,Y
        INC   OFF,x
        LDAA  255,X
        LDAA  256,X
        LDAA  -1,X
        LDAA  0,Z
OFF     EQU   3
