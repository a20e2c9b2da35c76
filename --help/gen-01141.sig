peano : type.
nz : peano.
suc : peano -> peano. stream : cotype.
sc : peano -> stream -> stream.

st : stream = zeros.
zeros : stream = sc (suc (suc nz)) st.
exp : type.
zz : exp.
ss : exp -> exp.
eval : exp -> exp -> type.

ev_z : eval zz zz.
evs : eval E V -> eval (ss E) (ss V).
instr : type.   %% comment
cnil : instr.
op : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat cnil C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).

comp : eval E V -> instr -> type.
ccz : comp ev_z (op zz cnil). comp/s : cat C1 (op zz cnil) C -> comp D1 C1 -> comp (evs D1) C.
t1 : exp -> exp.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 cnil C -> comp D1 C1 -> comp (eval/t1 D1) C.
f2 : exp -> exp -> exp.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2). comp/f2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/f2 D1 D2) C.
t3 : exp -> exp -> exp -> exp. ev_t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_t3 D1 D2 D3) C. run : eval (ss (ss zz)) (ss (ss zz)) = evs (evs ev_z).
id : peano -> peano -> type. refl : {n : peano} id n n.

e : id nz nz = refl nz.
e2 : id (suc (suc nz)) (suc (suc nz)) = refl _.
