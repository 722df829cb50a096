       LDS     #$01f0
       JSR      SUB
****STOP******
SUB
       LDAB    #$01
       ADDB    #$02
       RTS

