nat : type.
nz : nat.
s : nat -> nat.
one : nat = s (s (s nz)).
m : nat = one.
three : nat = s nz.
pl : nat -> nat -> nat -> type.
pz : pl nz N N.
pl_s : pl M N P -> pl (s M) N (s P).
der : pl nz (s (s nz)) (s three) = pz.   %% comment
der2 : pl (s (s (s nz))) nz (s (s (s nz))) = pl_s (pl_s (pl_s pz)). colist : cotype.
sc : nat -> colist -> colist.
evens : colist = odds. odds : colist = sc three st. st : colist = zeros. zeros : colist = evens.
zeros2 : colist = sc (s (s nz)) zeros2.
tl : colist -> colist = [y] sc nz y.
hh : colist = tl hh.
e : type.
ez : e.
es : e -> e. eval : e -> e -> type.
ev_z : eval ez ez.
evs : eval E V -> eval (es E) (es V).
instr : type.
halt : instr.
push : e -> instr -> instr.
cat : instr -> instr -> instr -> type. cat/n : cat halt C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {a : e} {v : e} eval a v -> instr -> type.
ccz : comp _ _ ev_z (push ez halt).
ccs : cat C1 (push ez halt) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : e -> e.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (eval/t1 D1) C.
f2 : e -> e -> e.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/f2 D1 D2) C. run : eval (es (es ez)) (es (es ez)) = evs (evs ev_z).
