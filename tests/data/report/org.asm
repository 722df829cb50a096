        ORG   $C000
DATA    FCB   $11
        ORG   $E000
START   LDAA  DATA
        LDAB  #$22
