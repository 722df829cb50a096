LETTER  EQU   'Z
MINUS2  EQU   -2
HUNDRED EQU   100
MASK    EQU   %11110000
        LDAA  #'A
        LDAB  #' '
        ANDA  #%1010
        ORAA  #@17
        EORA  #0FFH
        LDAA  #-1
        LDD   #-2
        LDAA  #MINUS2
        LDX   #MINUS2
        CMPA  #LETTER
        ANDA  #MASK
        LDAB  #HUNDRED
CNT     SET   1
        LDAB  #CNT
CNT     SET   CNT+1
        LDAB  #CNT
        LDAA  #255
        LDAA  #256
        LDX   #65535
        LDX   #65536
