*a program between its marks
       NOP
****START*****
       LDAA    #$48
       OUTA
       LDAB    #$69
       OUTB
****STOP******
       NOP
