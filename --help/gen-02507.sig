num : type.
zero : num.

ns : num -> num.
plus2 : num -> num = [w] ns (ns w). add : num -> num = [v] ns (ns v).
vect : num -> type.
vn : vect zero. cons : num -> vect Nx -> vect (ns Nx).
ys : vect (ns (ns (ns zero))) = cons (ns zero) (cons zero (cons (ns zero) vn)). w : vect zero = vn.
eqv : {m : num} vect m -> vect m -> type.
eqv/refl : {n : num} {v} eqv n v v.
ev : eqv _ vn vn = eqv/refl _ _.
pad : {n : num} vect n -> vect (ns n) = [n] [v] cons (ns zero) v.
p1 : vect (ns zero) = pad zero vn.
seq : cotype.
scons : num -> seq -> seq.
st : seq = b.
b : seq = st2.
st2 : seq = st3.

st3 : seq = scons zero st.
up : num -> seq = [x] scons x (up (ns x)). from0 : seq = up zero.
pre : seq -> seq = [v] scons zero v. hh : seq = pre hh.
eq : num -> num -> type.
refl : eq N N. pf : eq (ns (ns zero)) (ns (ns zero)) = refl.
eq1 : eq (add (plus2 zero)) (ns (ns (ns (ns zero)))) = refl.
e : eq zero zero = refl.
