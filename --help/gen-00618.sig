nn( : type.
o : nn.
s : nn -> nn.
m : nn = s o.
one : nn = s (s o).
three : nn = s (s (s (s o))).
inc : nn -> nn = [a] s (s a).
dbl : nn -> nn = [b] s b.
plus : nn -> nn -> nn -> type.
plus/z : plus o N N.

ps : plus Mx N P -> plus (s Mx) N (s P).
d : plus o (dbl o) (dbl o) = plus/z. sum : plus (dbl (inc o)) (inc o) (s (s (s (s (s o))))) = ps (ps (ps plus/z)).
sum2 : plus m m (inc o) = ps plus/z.
str : cotype.
cons : nn -> str -> str.
zeros : str = cons (s (s o)) zeros.   %% comment
a : str = cons (s o) (cons one zeros2). zeros2 : str = cons (s (s o)) st.
st : str = cons m evens.
evens : str = a.
eq : nn -> nn -> type.   %% comment
refl : eq N N.
q : eq (dbl o) (s o) = refl.
pred : nn -> type.
pp : pred o.
pq : pred o = pp.

