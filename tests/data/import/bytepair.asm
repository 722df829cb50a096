        ORG   $0030
SUM     RMB   2
        ORG   $0150
FAR     RMB   2
        ORG   $C000
        LDD   #1000
        ADDD  #$0102
        ADDD  SUM
        SUBD  FAR
        ADDD  2,X
        SUBD  $FE,Y
        SUBD  $FF,Y
        ADDD  $01FF
        ASLD
        LSLD
