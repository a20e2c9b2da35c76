%% random signature, 32 declarations
nat : type.
z : nat.
s : nat -> nat.
add : nat -> nat = [a] s (s a).
f : nat -> nat = [v] s (s v).
add2 : nat -> nat -> nat -> type.
add2/z : add2 z N N. add2_s : add2 M N P -> add2 (s M) N (s P).
sum : add2 (s z) (s (s z)) (s (s (s z))) = add2_s add2/z.

sum2 : add2 (s z) (s (s (s z))) (add (s (s z))) = add2_s add2/z.
e : type.
ez : e. es : e -> e.
ev : e -> e -> type.
evz : ev ez ez.
evs : ev E V -> ev (es E) (es V). prog : unknownname.

cnil : prog.
op : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : ev E V -> prog -> type.
comp_z : cc evz (op ez cnil).
cc/s : conc C1 (op ez cnil) C -> cc D1 C1 -> cc (evs D1) C.

t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 E1).
cc/t1 : conc C1 cnil C -> cc D1 C1 -> cc (ev/t1 D1) C.
t2 : e -> e -> e.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/t2 D1 D2) C.
run : ev (es (es ez)) (es (es ez)) = evs (evs evz).   %% comment
