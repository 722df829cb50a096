* Variables reserved from the lowest free cell
COUNT   RMB   1
FLAGS   DS    2
TABLE   DS.W  3
        ORG   $0040
BUFFER  RMB   $10
LAST    RMB   1
        ORG   $C000
        LDAA  COUNT
        STAA  LAST
        LDX   #BUFFER
        LDD   TABLE
LATE    RMB   2
        STX   LATE
