* Sums the lengths of the words in a table and counts
* the letters E in them; shows the count on the LEDs.
LEDS    EQU   $01F3

        ORG   $0000
TOTAL   RMB   2          sum of the lengths
ECOUNT  RMB   1          letters E seen

        ORG   $C000
MAIN    LDS   #$01EF
        LDD   #0
        STD   TOTAL
        CLR   ECOUNT
        LDX   #WORDS
NEXT    LDAA  0,X
        BEQ   DONE
        JSR   LENGTH
        BRA   NEXT
DONE    LDAA  ECOUNT
        STAA  LEDS
        BRA   *

* LENGTH adds the length of the word at X to TOTAL and
* leaves X on the next word
LENGTH  CLRB
LLOOP   LDAA  0,X
        INX
        TSTA
        BEQ   LEND
        INCB
        CMPA  #'E
        BNE   LLOOP
        INC   ECOUNT
        BRA   LLOOP
LEND    CLRA
        ADDD  TOTAL
        STD   TOTAL
        RTS

WORDS   FCC   'THREE'
        FCB   0
        FCC   'SEVEN'
        FCB   0
        FCC   'ELEVEN'
        FCB   0
        FCB   0
        END   MAIN
