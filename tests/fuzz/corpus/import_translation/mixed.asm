COUNT   RMB   1
        ORG   $C000
START   LDAA  #'A
        STAA  COUNT+1
        LDX   #TABLE
        LDAB  2,x
        ADDD  #$0102
        BRA   *
TABLE   FCB   1,2,3
        FDB   $1234
        FCC   "HI"
        END
