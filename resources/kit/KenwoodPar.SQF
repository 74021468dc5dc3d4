Others
9600
0
TraceOff
