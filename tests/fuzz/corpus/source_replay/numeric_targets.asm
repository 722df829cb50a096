LOOP    DECA
        BNE   1
        BRA   LOOP
        JSR   $02
