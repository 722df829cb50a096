VALUE   RMB   2
        LDD   #$0102
        STD   VALUE
        LDAA  VALUE+1
        LDAB  (VALUE-0)
