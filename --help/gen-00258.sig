nn : type. nz : nn.
suc : nn -> nn.
inc : nn -> nn = [v] suc (suc v).
vec : nn -> type. nil : vec nz.
vcons : nn -> vec N1 -> vec (suc N1).
ys : vec (suc (suc (suc nz))) = vcons (suc (suc nz)) (vcons nz (vcons nz nil)).
ys2 : vec (suc nz) = vcons (suc (suc nz)) nil.
append : {i : nn} {j : nn} {k : nn} vec i -> vec j -> vec k -> type.
an : append nz N N nil V V.
cat/c : append M N P V W U -> append (suc M) N (suc P) (vcons X V) W (vcons X U).
cat1 : append (suc (suc nz)) (suc (suc nz)) (suc (suc (suc (suc nz)))) (vcons (suc (suc nz)) (vcons nz nil)) (vcons (suc nz) (vcons (suc (suc nz)) nil)) (vcons (suc (suc nz)) (vcons nz (vcons (suc nz) (vcons (suc (suc nz)) nil)))) = cat/c (cat/c an).
eql : {m : nn} vec m -> vec m -> type.
er : {n : nn} {v} eql n v v.
ev : eql _ (vcons nz nil) (vcons nz nil) = er _ _.
str : cotype.
sc : nn -> str -> str.
evens : str = sc (suc (suc nz)) st.
st : str = evens. exp : type.
lit : exp.   %% comment
ss : exp -> exp.
step : exp -> exp -> type.
evz : step lit lit.

evs : step E V -> step (ss E) (ss V).
prog : type.
done : prog.
ins : exp -> prog -> prog.

conc : prog -> prog -> prog -> type.

conc_nil : conc done C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : step E V -> prog -> type.

ccz : cc evz (ins lit done).
comp_s : conc C1 (ins lit done) C -> cc D1 C1 -> cc (evs D1) C.
op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : conc C1 done C -> cc D1 C1 -> cc (ev_op1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
cc/t2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/op3 D1 D2 D3) C.
ev1 : step lit lit = evz.
