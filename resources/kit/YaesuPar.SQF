1
1
9600
Other
