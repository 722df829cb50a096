       LDAA    #$0f
       STAA     $01f0
       STAA     $01f4
       LDAB     $01f1
       LDX     #$01f0
       STAB     $07,X
       LDAA     $02,X

