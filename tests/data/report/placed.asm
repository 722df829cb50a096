        ORG   $D000
TABLE   FCB   1,2,3
        ORG   $E000
MAIN    LDX   #TABLE
        LDAA  2,X
