; Element download addresses, one per line (http or https; https is checked, never downgraded).
; Addresses with GROUP= are stored as <group>.<format> in Kepler; others by their last name.
; nasa.all replaces the source file of the group Standard.
https://www.amsat.org/tle/current/nasa.all
https://www.amsat.org/tle/current/nasabare.txt
https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=tle
https://celestrak.org/NORAD/elements/gp.php?GROUP=weather&FORMAT=tle
https://celestrak.org/NORAD/elements/gp.php?GROUP=stations&FORMAT=tle
https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=csv
