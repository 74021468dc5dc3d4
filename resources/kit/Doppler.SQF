; name,downlink kHz,uplink kHz,down mode,up mode,sense,down converter kHz,up converter kHz
; No blanks around the commas. Uplink 0 = receive only. Sense REV = inverting.
ISS,145800,145200,FM,FM,nor,0,0
ISS,437800,145990,FM,FM,nor,0,0
ISS,145825,145825,FM,FM,nor,0,0
SO-50,436795,145850,FM,FM,nor,0,0
AO-91,145960,435250,FM,FM,nor,0,0
PO-101,145900,437500,FM,FM,nor,0,0
AO-7,145950,432150,USB,LSB,REV,0,0
FO-29,435850,145950,USB,LSB,REV,0,0
RS-44,435640,145965,USB,LSB,REV,0,0
AO-27,436795,145850,FM,FM,nor,0,0
AO-73,145960,435140,USB,LSB,REV,0,0
JO-97,145865,435110,USB,LSB,REV,0,0
; QO-100 through an LNB (9750 MHz oscillator) and a 432 MHz transverter
; (1968 MHz oscillator); set both converters to 0 for a direct radio.
QO-100,10489750,2400175,USB,USB,nor,9750000,1968000
