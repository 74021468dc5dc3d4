; Priority list of the automatic satellite change: name,number
; The first listed satellite above the horizon becomes active.
; QO-100 is left out: it never sets, so it would always win.
ISS,1
SO-50,2
AO-91,3
PO-101,4
AO-7,5
FO-29,6
RS-44,7
AO-27,8
AO-73,9
JO-97,10
