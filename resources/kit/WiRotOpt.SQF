i
10
5
k
