        ORG   $0020
PTR     RMB   2
LIST    RMB   8
        ORG   $0100
BIG     RMB   4
        ORG   $C000
        LDAA  PTR+1
        LDAB  (PTR+1)
        LDAA  LIST-1
        LDX   #LIST+8
        LDAA  BIG+2
        LDAA  LIST+2,X
        LDAA  #LIST+2*3
        LDAA  (LIST)
