Celestrak.SQF
Doppler.SQF
Prior.SQF
Squint.SQF
