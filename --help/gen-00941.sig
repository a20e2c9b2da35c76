nn : type.

z : nn.
ns : nn -> nn.
one : nn = z.
c : nn = ns (ns (ns z)).
one2 : nn = z. f : nn -> nn = [v] ns (ns (ns v)).
add : nn -> nn -> nn -> type.
add_z : add z N N.
add/s : add M N Px -> add (ns M) N (ns Px).
d : add (ns z) (ns (ns (ns z))) (ns (ns (ns (ns z)))) = add/s add_z.   %% comment
der : add z (ns (ns one)) (ns (ns one)) = add_z.
one+one : add (ns (ns z)) (f z) (f (ns (ns one))) = add/s (add/s add_z).
dbl : nn -> nn -> type.
twice/i : add N N M -> dbl N M. d2 : dbl (ns (ns (ns z))) (f (ns (ns (ns one)))) = twice/i (add/s (add/s (add/s add_z))).
vect : nn -> type. vn : vect z. cons : nn -> vect N -> vect (ns N).

v : vect (ns z) = cons (ns z) vn.

cat : vect M -> vect N -> vect P -> type.
cat/n : cat vn V V.
ac : cat V W U -> cat (cons X V) W (cons X U).
cat1 : cat (cons z (cons (ns (ns z)) vn)) vn (cons z (cons (ns (ns z)) vn)) = ac (ac cat/n).
push : {n : nn} vect n -> vect (ns n) = [n] [w] cons (ns (ns one)) w.
pushed : vect (ns z) = push z vn.
exp : type.
ez : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
evz : ev ez ez.
ev_s : ev E V -> ev (inc E) (inc V).
prog : type.
halt : prog.
push2 : exp -> prog -> prog.
cat2 : prog -> prog -> prog -> type.
apn : cat2 halt C C.

cat2_op : cat2 C1 C2 C3 -> cat2 (push2 E C1) C2 (push2 E C3).
comp : ev E V -> prog -> type.
comp_z : comp evz (push2 ez halt). comp/s : cat2 C1 (push2 ez halt) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : cat2 C1 halt C -> comp D1 C1 -> comp (ev_op1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp/t2 : cat2 C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev_t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
comp/t3 : cat2 C1 C2 A2 -> cat2 A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_t3 D1 D2 D3) C.
dv : ev (inc ez) (inc ez) = ev_s evz. 