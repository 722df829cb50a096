* Factorial of N by repeated multiplication; the board's
* monitor set the stack, so the source never loads SP
N       EQU   6
        ORG   $0000
RESULT  RMB   2
TEMP    RMB   2
        ORG   $C000
MAIN    LDA A #1
        STA A RESULT+1
        CLR   RESULT
        LDA B #N
NEXT    JSR   MULT
        DEC B
        BNE   NEXT
DONE    BRA   DONE
        END   MAIN

* MULT: RESULT := RESULT * B, B kept
MULT    PSH B
        LDA A RESULT+1
        MUL
        STD   TEMP
        PUL B
        PSH B
        LDA A RESULT
        MUL
        ADD B TEMP
        STA B TEMP
        LDD   TEMP
        STD   RESULT
        PUL B
        RTS
