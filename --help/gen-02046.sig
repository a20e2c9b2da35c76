nat : type.
o : nat.
suc : nat -> nat.   %% comment
exp : type.
lit : exp.
ss : exp -> exp.
eval : exp -> exp -> type.
eval/z : eval lit lit.
evs : eval E V -> eval (ss E) (ss V).
code : type. cnil : code.
op : exp -> code -> code.
conc : code -> code -> code -> type.
apn : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : {a : exp} {v : exp} eval a v -> code -> type.
ccz : comp _ _ eval/z (op lit cnil). comp_s : conc C1 (op lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
f1 : exp -> exp.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/f1 D1) C.   %% comment
op2 : exp -> exp -> exp.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/op2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev_f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : conc C1 C2 A2 -> conc A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f3 D1 D2 D3) C.
dv : eval lit (ss lit) = eval/z.
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
size : term -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
sz/l : ({x : term} size x (suc o) -> size (F x) N) -> size (fn F) (suc N).
sz1 : size (fn ([y] apply (fn ([q] q)) y)) (suc (suc (suc (suc o)))) = sz/l ([y] [h] size/ap (sz/l ([q] [g] g)) h).
sz1'2 : size (fn ([y] fn ([w] y))) (suc (suc (suc o))) = sz/l ([y] [h] sz/l ([w] [g] h)).
term1 : term = fn ([v] v).
ex : size term1 (suc (suc o)) = sz/l ([v] [h] h).
