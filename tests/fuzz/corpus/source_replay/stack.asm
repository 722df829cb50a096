       LDS     #$01ff
       LDAA    #$12
       PSHA
       LDAB    #$34
       PSHB
       PULA
       PULB
       LDX     #$0102
       PSHX
       PULY
       TSX
       TXS
       TSY
       TYS
       XGDX
       XGDY
