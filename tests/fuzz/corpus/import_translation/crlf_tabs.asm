; semicolon comment
LABEL: NOP
	ldaa	#%1010
	BNE	LABEL
	RMB	100000
