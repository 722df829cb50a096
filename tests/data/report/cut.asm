* A comment longer than thirty characters
        LDAA                  #$41  far right
        STAA  $0010           keep it
