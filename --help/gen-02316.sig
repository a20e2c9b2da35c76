num : type.
zero : num.
s : num -> num. m : num = s (s zero). plus2 : num -> num = [v] s (s v).
same : num -> num -> type.
rf : same N N. e : same m m = rf.
q : same (s (s (s zero))) (s m) = rf. is : num -> type. isc : is zero.
pd : is zero = isc.

