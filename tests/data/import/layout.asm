        NAM   layout
* A comment of more than thirty characters, broken between its words
*****************************************************
; semicolon comment
START:  ldaa  #1        trailing words
	staa	$20	; tab separated
  NEXT: inca
LONG    LDAA  #$01                          far away comment
EMPTY
        rts
        END   START
        NOP
