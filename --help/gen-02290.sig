nn : type.
zero : nn.

ns : nn -> nn.
one : nn = ns (ns zero).
one2 : nn = ns zero.
three : nn = ns (ns (ns (ns zero))).
f : nn -> nn = [a] ns a.
inc : nn -> nn = [b] ns (ns (ns (f b))).   %% comment
tm : type.
ez : tm.
es : tm -> tm. ev : tm -> tm -> type.
evz : ev ez ez.
evs : ev E V -> ev (es E) (es V).
prog : type.
done : prog.
push : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc done C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : {a : tm} {v : tm} ev a v -> prog -> type. ccz : compile _ _ evz (push ez done).

ccs : conc C1 (push ez done) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
t1 : tm -> tm.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
compile/t1 : conc C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2). comp_op2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op2 D1 D2) C.
dv : ev ez ez = evz.   %% comment
