nn : type.
zero : nn.
suc : nn -> nn.
one : nn = suc (suc (suc (suc zero))).
two : nn = suc (suc zero).
one2 : nn = zero.
f : nn -> nn = [v] suc (suc (suc v)).
sum : nn -> nn -> nn -> type.
sum_z : {n} sum zero n n.

sum_s : {m : nn} {n : nn} {p : nn} sum m n p -> sum (suc m) n (suc p). der : sum (suc (suc zero)) (suc two) (f (suc (suc zero))) = sum_s _ _ _ (sum_s zero (suc (suc (suc zero))) (suc (suc (suc zero))) (sum_z _)).
der2 : sum (suc zero) (suc (suc (suc one2))) (suc (suc (suc (suc zero)))) = sum_s _ _ _ (sum_z (suc (suc (suc zero)))) zero.
twice : nn -> nn -> type.
di : sum N N M -> twice N M.
dd : twice zero one2 = di (sum_z zero).
e : type.   %% comment
lit : e. ss : e -> e.
ev : e -> e -> type.
evz : ev lit lit.
evs : ev E V -> ev (ss E) (ss V).
prog : type. cnil : prog.
ins : e -> prog -> prog. cat : prog -> prog -> prog -> type.
apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : {a : e} {v : e} ev a v -> prog -> type.
ccz : comp _ _ evz (ins lit cnil).

ccs : cat C1 (ins lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
f1 : e -> e.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev/f1 D1) C.
ev1 : ev (ss (ss lit)) (ss (ss lit)) = evs (evs evz).
