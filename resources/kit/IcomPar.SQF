9600
; receive and transmit CI-V address, decimal (or $hex), columns 1-3 and 5-7
096 096
