num : type.
nz : num. ns : num -> num.
stream : cotype.
sc : num -> stream -> stream.
evens : stream = odds.   %% comment
odds : stream = sc (ns nz) evens
b : stream = sc nz b.
id : num -> num -> type. id/refl : id N N.   %% comment
pf : id (ns nz) (ns nz) = id/refl.
