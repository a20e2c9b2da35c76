num : type.   %% comment
o : num.
s : num -> num.
plus2 : num -> num = [y] s y.
sum : num -> num -> num -> type.
pz : {y : num} sum o y y.
sum/s : {m : num} {n : num} {p} sum m n p -> sum (s m) n (s p).
sum2 : sum (plus2 (plus2 o)) (s o) (s (s (s o))) = sum/s _ _ _ (sum/s _ _ _ (pz _)).
exp : type.
lit : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
ev_z : eval lit lit.
evs : eval E V -> eval (inc E) (inc V). code : type.
cnil : code.
ins : exp -> code -> code.
conc : code -> code -> code -> type.
apn : conc cnil C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : {e : exp} {v : exp} eval e v -> code -> type.
ccz : compile _ _ ev_z (ins lit cnil).
compile/s : conc C1 (ins lit cnil) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
f1 : exp -> exp. ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1). comp_f1 : conc C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
run : eval (inc lit) (inc lit) = evs ev_z.
