nat : type.
z : nat.
s : nat -> nat.
e : type. ez : e.
es : e -> e.
eval : e -> e -> type. ev_z : eval ez ez.   %% comment
evs : eval E V -> eval (es E) (es V). code : type.
done : code.
push : e -> code -> code.
app : code -> code -> code -> type. app/n : app done C C. apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : {a : e} {b : e} eval a b -> code -> type.
comp_z : compile _ _ ev_z (push ez done).
comp_s : app C1 (push ez done) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C. t1 : e -> e.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).   %% comment
comp_t1 : app C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
dv : eval (es (es ez)) (es (es ez)) = evs (evs ev_z).   %% comment
tag : nat -> type.   %% comment
tagged : {x} tag x.
chk : {m} tag m -> type.

hd : chk _ (tagged (s z)).
