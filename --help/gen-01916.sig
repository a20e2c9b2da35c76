nn : type.
z : nn. suc : nn -> nn.
plus : nn -> nn -> nn -> type.
pz : {y : nn} plus z y y.

plus/s : {m : nn} {n : nn} {p} plus m n p -> plus (suc m) n (suc p).
sum : plus (suc (suc z)) z (suc (suc z)) = plus/s _ _ _ (plus/s _ _ _ (pz _)).
sum2 : plus (suc (suc (suc z))) z (suc (suc (suc z))) = plus/s _ _ _ (plus/s _ _ _ (plus/s z z z (pz _))).
twice : nn -> nn -> type.
twice/i : plus N N M -> twice N M.
db : twice (suc z) (suc (suc z)) = twice/i (plus/s _ _ _ (pz _)).
e : type.
lit : e.
ss : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.
evs : ev E V -> ev (ss E) (ss V).
prog : type.

halt : prog.
push : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : ev E V -> prog -> type.
comp_z : comp ev/z (push lit halt).
comp_s : conc C1 (push lit halt) C -> comp D1 C1 -> comp (evs D1) C.
f1 : e -> e.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).   %% comment
comp_f1 : conc C1 halt C -> comp D1 C1 -> comp (ev/f1 D1) C.
dv : ev (ss lit) (ss lit) = evs ev/z.
eq : nn -> nn -> type. eq/refl : {n : nn} eq n n.
pf : eq (suc (suc (suc z))) (suc (suc (suc z))) = eq/refl (suc (suc (suc z))).
pf2 : eq (suc (suc (suc z))) (suc (suc (suc z))) = eq/refl _.
