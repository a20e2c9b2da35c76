num : type.

o : num. s : num -> num.
same : num -> num -> type. rf : same N N.
e : same o o = rf.
e2 : same (s (s o)) (s (s o)) = rf.
pf : same o o = rf.
