; Adds up a table of bytes into a 16-bit total
COUNT   EQU     &5
org $0000
TOTAL   RMB     2               ; the sum
        ORG     $C000
start:  ldx     #TABLE
        clra
        clrb
        std     TOTAL
loop    ldab    0, x            ; the next byte
        clra
        addd    TOTAL
        std     TOTAL
        inx
        cpx     #TABLE+COUNT
        bne     loop
        bra     *
TABLE   FCB     1, 2, 11, 14, $FF
        END     start
