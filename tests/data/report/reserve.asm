* Counters in RAM
FIRST   RMB   1
PAIR    DS    2
        ORG   $C000
        LDAA  #$12
        STAA  FIRST
        LDD   #$3456
        STD   PAIR
