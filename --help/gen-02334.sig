peano : type. o : peano.
ns : peano -> peano.
dbl : peano -> peano = [a] ns a.
f : peano -> peano = [a] ns a.
add : peano -> peano -> peano -> type.

add/z : {n} add o n n.
ps : {m : peano} {n : peano} {p} add m n p -> add (ns m) n (ns p).
sum : add (ns (ns o)) (dbl o) (ns (ns (ns o))) = ps _ _ _ (ps _ _ _ (add/z (ns o))).
one+one : add (f (ns o)) (ns o) (ns (ns (ns o))) = ps _ _ _ (ps _ _ _ (add/z _)).
pf : add (ns o) (f (ns o)) (f (ns (ns o))) = ps _ _ _ (add/z (ns (ns o))).
dbl2 : peano -> peano -> type.
dbl2/i : add N N M -> dbl2 N M. dd : dbl2 (ns (ns o)) (ns (ns (ns (ns o)))) = dbl2/i (ps _ _ _ (ps _ _ _ (add/z _))).
e : type.
ez : e.
ss : e -> e.
step : e -> e -> type.
evz : step ez ez.
evs : step E V -> step (ss E) (ss V).
instr : type.

done : instr.
push : e -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app done C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : step E V -> instr -> type.

comp_z : comp evz (push ez done).
ccs : app C1 (push ez done) C -> comp D1 C1 -> comp (evs D1) C. t1 : e -> e.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : app C1 done C -> comp D1 C1 -> comp (step/t1 D1) C.
op2 : e -> e -> e.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).

comp_op2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.

f3 : e -> e -> e -> e. step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp/f3 : app C1 C2 A2 -> app A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (step/f3 D1 D2 D3) C.
dv : step (ss (ss ez)) (ss (ss ez)) = evs (evs evz).   %% comment
