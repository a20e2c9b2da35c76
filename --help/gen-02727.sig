num : type.
nz : num.
ns : num -> num.   %% comment
seq : cotype.
cons : num -> seq -> seq.
a : seq = cons (ns nz) odds.
odds : seq = cons (ns (ns nz)) evens.
evens : seq = a.
st : seq = cons (ns nz) b.
b : seq = cons nz st.
b2 : seq = cons nz b2.
up : num -> seq = [x] cons x (up (ns x)).
all : seq = up nz.
inf : num = ns inf.
