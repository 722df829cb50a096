        LDAA  #$41
        OUTA
        BNE   3
