; Element download addresses, one per line (plain http only).
; Addresses with GROUP= are stored as <group>.<format> in Kepler.
; nasa.all replaces the source file of the group Standard.
http://www.amsat.org/tle/current/nasa.all
http://www.amsat.org/tle/current/nasabare.txt
http://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=tle
http://celestrak.org/NORAD/elements/gp.php?GROUP=stations&FORMAT=tle
http://celestrak.org/NORAD/elements/gp.php?GROUP=cubesat&FORMAT=tle
http://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=csv
