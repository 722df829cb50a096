        ORG   $B600
CONFIG  FCB   $AA,$55
        ORG   $01E8
RING    RMB   16
        ORG   $0000
FIRST   RMB   2
        ORG   $C000
        LDAA  $B601
        LDAA  CONFIG
        LDX   #$B600
        LDAA  RING
        STD   FIRST
        ORG   $0100
