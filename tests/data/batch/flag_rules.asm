* flags the two rules set differently
        LDAA #$01
        NEGA
        LDX  #$8000
        STOP
