* Finds the first byte equal to KEY: its index in INDEX,
* $FF when there is none
KEY     EQU   $2A
LENGTH  EQU   5
        ORG   $0000
INDEX   RMB   1
NOKEY RMB   1
TABLE   FCB   3,9,$2A,7,$2A
        ORG   $C000
FIND    LDS   #$01FF
        LDAA  #KEY
        BSR   SEARCH
        STAB  INDEX
        LDAA  #$55
        BSR   SEARCH
        STAB  NOKEY
        BRA   *
* SEARCH: the index of A in TABLE into B
SEARCH  CLRB
LOOP    LDX   #TABLE
        ABX
        CMPA  0,X
        BEQ   FOUND
        INCB
        CMPB  #LENGTH
        BNE   LOOP
        LDAB  #$FF
FOUND   RTS
        END   FIND
