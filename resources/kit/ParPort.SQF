; Parallel port addresses, one whole number per line.
; SatIni.SQF line 7 picks one by position; 0 there means none.
