nn : type.
z : nn.
succ : nn -> nn. sum : nn -> nn -> nn -> type.
sum/z : {y : nn} sum z y y.   %% comment
sum_s : {m : nn} {n : nn} {p : nn} sum m n p -> sum (succ m) n (succ p).
pf : sum (succ (succ z)) (succ (succ (succ z))) (succ (succ (succ (succ (succ z))))) = sum_s _ _ _ (sum_s _ _ _ (sum/z (succ (succ (succ z))))).   %% comment
der : sum z (succ (succ z)) (succ (succ z)) = sum/z _.
sum2 : sum (succ (succ z)) (succ (succ (succ z))) (succ (succ (succ (succ (succ z))))) = sum_s (succ z) (succ (succ (succ z))) (succ (succ (succ (succ z)))) (sum_s _ _ _ (sum/z (succ (succ (succ z))))).
e : type.
lit : e.
es : e -> e.
ev : e -> e -> type.

evz : ev lit lit.
evs : ev E V -> ev (es E) (es V).
instr : type.
done : instr.
push : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc done C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : {a : e} {b : e} ev a b -> instr -> type. cc/z : cc _ _ evz (push lit done).
cc/s : conc C1 (push lit done) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
t1 : e -> e.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
cc/t1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C. dv : ev lit lit = evz. compiled : cc _ _ evz (push lit done) = cc/z.
mark : nn -> type.
tagged : {x} mark x.
chk : {m} mark m -> type.   %% comment
used : chk _ (tagged z).
unsolved : mark _.
