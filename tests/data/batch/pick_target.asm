        LDAA #1
        LDAB #2
BACK    BRA  $fe
