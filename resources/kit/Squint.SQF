; Squint table, one satellite per line:
;   name,v                      antennas point at the earth's centre
;   name,DDMMYYYY,lon,lat       attitude longitude/latitude valid on that date
;   name,now     ,lon,lat       attitude valid today
; Satellites without a line show no squint.
