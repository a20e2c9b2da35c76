peano : type.
z : peano.
suc : peano -> peano. two : peano = z.

c : peano = two.
three : peano = c.
sum : peano -> peano -> peano -> type.
sum/z : {n : peano} sum z n n.
ps : {m : peano} {n : peano} {p : peano} sum m n p -> sum (suc m) n (suc p).
pf : sum (suc (suc z)) (suc (suc (suc z))) (suc (suc (suc (suc (suc three))))) = ps _ _ _ (ps _ _ _ (sum/z _)).
sum2 : sum (suc (suc (suc two))) (suc z) (suc (suc (suc (suc z)))) = ps _ _ _ (ps _ _ _ (ps z (suc z) (suc z) (sum/z (suc z)))).
der : sum (suc (suc two)) (suc (suc three)) (suc (suc (suc (suc z)))) = ps _ _ _ (ps _ _ _ (sum/z _)). dbl : peano -> peano -> type.
dbl/i : sum N N M -> dbl N M.
db : dbl (suc (suc (suc z))) (suc (suc (suc (suc (suc (suc z)))))) = dbl/i (ps _ _ _ (ps (suc z) (suc (suc (suc z))) (suc (suc (suc (suc z)))) (ps _ _ _ (sum/z (suc (suc (suc z))))))).
exp : type.
zz : exp.
ss : exp -> exp.
eval : exp -> exp -> type.
eval/z : eval zz zz. ev_s : eval E V -> eval (ss E) (ss V).
prog : type.
halt : prog.
ins : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app halt C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : {a : exp} {b : exp} eval a b -> prog -> type.
comp_z : compile _ _ eval/z (ins zz halt).
compile/s : app C1 (ins zz halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
f1 : exp -> exp. ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : app C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
dv : eval zz zz = eval/z.
