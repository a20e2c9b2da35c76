num : type. zero : num.
s : num -> num.
stream : cotype. sc : num -> stream -> stream.
ones : stream = a.
a : stream = evens.
evens : stream = sc (s zero) ones.
a2 : stream = ones2.
ones2 : stream = sc (s (s zero)) (sc (s zero) a2).
