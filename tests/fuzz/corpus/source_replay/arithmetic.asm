       LDAA    #$99
       ADDA    #$01
       DAA
       SEC
       ADCA    #$7f
       SUBA    #$80
       SBCA    #$01
       CMPA    #$10
       BITA    #$0f
       ANDA    #$f0
       ORAA    #$0f
       EORA    #$ff
       LDAB    #$0c
       MUL
       LDX     #$0007
       IDIV
       FDIV
       NEGA
       COMB
       TSTA
       CLC
       SEV
       CLV
       TAP
       TPA
       ABA
       SBA
       CBA
       TAB
       TBA
       LSLA
       ROLB
       INX
       DEY
       INS
       CPD     #$0100
       CPX      $10

