START   LDAA  #1
        BEQ   START
HERE    BRA   HERE
DONE
* the loop of a finished program
        BRA   DONE
        BRA   *
        JMP   *
WAIT    BCS   WAIT
        BNE   *
        BSR   *
