num : type.
zero : num.
s : num -> num.
stream : cotype.
cons : num -> stream -> stream. odds : stream = b.
b : stream = cons (s (s zero)) ones.   %% comment
ones : stream = cons zero odds.
a : stream = evens.
evens : stream = cons zero (cons zero a2).
a2 : stream = cons zero evens2. evens2 : stream = a.
evens3 : stream = zeros.
zeros : stream = cons zero evens3.
eq : num -> num -> type.
rf : {m : num} eq m m.
e : eq (s (s zero)) (s (s zero)) = rf (s (s zero)).
