       LDAA    #$80
       CMPA    #$7f
       BGT      $01
       NOP
       BLT      $01
       BGE      $01
       BLE      $01
       BHI      $01
       BLS      $01
       BHS      $01
       BLO      $01
       BMI      $01
       BPL      $01
       BCS      $01
       BCC      $01
       BVS      $01
       BVC      $01
       BEQ      END
       BRA      $fe
END
       BSR      $00
       JMP      $0000

