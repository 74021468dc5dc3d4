Kepler\nasa.all











