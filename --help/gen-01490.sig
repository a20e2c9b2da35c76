%% random signature, 40 declarations
nat : type.   %% comment
z : nat.
ns : nat -> nat.
one : nat = ns (ns (ns z)).
add : nat -> nat -> nat -> type.
add/z : add z N N.
add/s : add M N P -> add (ns M) N (ns P).
sum : add (ns (ns z)) (ns (ns z)) (ns (ns (ns (ns z)))) = add/s (add/s add/z).
d : add one (ns (ns z)) (ns (ns (ns (ns (ns z))))) = add/s (add/s (add/s add/z)).
one+one : add (ns z) (ns (ns (ns z))) (ns one) = add/s add/z.
stream : cotype.
scons : nat -> stream -> stream.
ones : stream = scons (ns z) ones.
st : stream = odds.
odds : stream = odds2.
odds2 : stream = scons (ns z) b.
b : stream = scons (ns z) st. ones2 : stream = zeros.
zeros : stream = st2.
st2 : stream = scons (ns z) ones3.
ones3 : stream = ones2.
exp : type.

zz : exp.
es : exp -> exp. step : exp -> exp -> type.
evz : step zz zz.
step/s : step E V -> step (es E) (es V).
prog : type. cnil : prog. op : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc cnil C C. conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : {e : exp} {v : exp} step e v -> prog -> type.
ccz : comp _ _ evz (op zz cnil).

comp_s : conc C1 (op zz cnil) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.
f1 : exp -> exp.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (step/f1 D1) C.
dv : step (es zz) (es zz) = step/s evz.
