SUM     RMB   2
        LDD   #$01FF
        ADDD  #$0001
        STD   SUM
        SUBD  #$0100
