; Standard rotor directions: name,azimuth
North,0
East,90
South,180
West,270
