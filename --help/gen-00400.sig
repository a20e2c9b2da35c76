nat : type. zero : nat.
suc : nat -> nat.
c : nat = suc (suc (suc zero)).
pl : nat -> nat -> nat -> type.
pz : {n : nat} pl zero n n.
pl_s : {m : nat} {n : nat} {p : nat} pl m n p -> pl (suc m) n (suc p).
d : pl zero (suc (suc (suc zero))) c = pz _.
double : nat -> nat -> type.
di : pl N N M -> double N M. dd : double (suc (suc zero)) (suc (suc (suc (suc zero)))) = di (pl_s _ _ _ (pl_s _ _ _ (pz (suc (suc zero))))).
e : type.
zz : e.

ss : e -> e.   %% comment
eval : e -> e -> type. eval/z : eval zz zz.
evs : eval E V -> eval (ss E) (ss V).
prog : type.
done : prog.
ins : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc done C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : eval E V -> prog -> type.
ccz : comp eval/z (ins zz done).
comp_s : conc C1 (ins zz done) C -> comp D1 C1 -> comp (evs D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : conc C1 done C -> comp D1 C1 -> comp (eval/f1 D1) C.
op2 : e -> e -> e.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2). comp_op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/op2 D1 D2) C.
f3 : e -> e -> e -> e.
eval/f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).   %% comment
comp/f3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (eval/f3 D1 D2 D3) C.
ev1 : eval (ss (ss zz)) (ss (ss zz)) = evs (evs eval/z).
