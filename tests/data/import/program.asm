* Adds up the lengths of two messages and shows the
* total on the LEDs.
LEDS    EQU   $01F0

        ORG   $0000
TOTAL   RMB   2          total length
INDEX   RMB   1

        ORG   $C000
MAIN    LDS   #$00FF
        LDD   #0
        STD   TOTAL
        LDX   #MSG1
        JSR   LENGTH
        LDX   #MSG2
        JSR   LENGTH
        LDAA  TOTAL+1
        STAA  LEDS
        BRA   *

* LENGTH adds the length of the text at X to TOTAL
LENGTH  CLRB
LLOOP   LDAA  0,X
        BEQ   LDONE
        INCB
        INX
        BRA   LLOOP
LDONE   CLRA
        ADDD  TOTAL
        STD   TOTAL
        RTS

MSG1    FCC   'HELLO'
        FCB   0
MSG2    FCC   'WORLD!'
        FCB   0
        END   MAIN
