nn : type.
z : nn.
s : nn -> nn.
add : nn -> nn -> nn -> type.
pz : {y : nn} add z y y.

add/s : {m : nn} {n : nn} {p : nn} add m n p -> add (s m) n (s p).
d : add (s (s z)) z (s (s z)) = add/s _ _ _ (add/s z z z (pz z)).
one+one : add z (s (s z)) (s (s z)) = pz (s (s z)).
dbl : nn -> nn -> type.
dbl/i : add N N M -> dbl N M.
d2 : dbl (s (s (s z))) (s (s (s (s (s (s z)))))) = dbl/i (add/s _ _ _ (add/s _ _ _ (add/s _ _ _ (pz (s (s (s z))))))).
colist : cotype.
cons : nn -> colist -> colist.
evens : colist = cons (s (s z)) zeros.
zeros : colist = ones. ones : colist = evens.
e : type.
lit : e. es : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.
ev_s : ev E V -> ev (es E) (es V).
prog : type.
cnil : prog.
ins : e -> prog -> prog.   %% comment
app : prog -> prog -> prog -> type.   %% comment
app/n : app cnil C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : {a : e} {b : e} ev a b -> prog -> type.
comp_z : comp _ _ ev/z (ins lit cnil).
comp_s : app C1 (ins lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
op1 : e -> e.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
op2 : e -> e -> e.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2). comp/op2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op2 D1 D2) C.
dv : ev (es lit) (es (es lit)) = ev_s ev/z.
