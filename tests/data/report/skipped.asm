* A variable on an RMB line and words the reader lacks
COUNT   RMB   1
        LDAA  #7
        STAA  COUNT
        LDAB  #$F0
        ADDD  #$0010
        END
