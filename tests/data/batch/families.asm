* every family once: stack, calls, shifts, multiply, divide, BCD, indexed
        LDS  #$01EF
        LDX  #$0100
        LDAA #$99
        ADDA #$01
        DAA
        STAA 0,X
        LDAB #$FF
        MUL
        STD  2,X
        LDD  #$1234
        LDX  #$0010
        IDIV
        PSHA
        PSHB
        JSR  SHIFTS
        PULB
        PULA
        TAB
        ABA
        CMPA #$80
        BHI  DONE
        NEGA
DONE    COMB
        STOP
SHIFTS  LDAA #$81
        ASLA
        RORA
        LSRA
        ROLA
        RTS
