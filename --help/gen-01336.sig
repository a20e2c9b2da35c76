%% random signature, 35 declarations
nn : type.
z : nn.
suc : nn -> nn.   %% comment
one : nn = suc (suc z).
one2 : nn = suc (suc (suc z)).
f : nn -> nn = [y] suc (suc (suc y)).
sum : nn -> nn -> nn -> type.
sum_z : sum z Nx Nx.
ps : sum M N P -> sum (suc M) N (suc P).   %% comment
der : sum (suc (suc z)) (suc (suc (suc z))) (suc (suc (suc (suc (suc z))))) = ps (ps sum_z).
sum2 : sum (suc z) (suc (suc (suc z))) (suc (suc (suc (suc z)))) = ps sum_z.
sum3 : sum z one2 (suc (suc (suc z))) = sum_z.
e : unknownname.
ez : e.
es : e -> e.
eval : e -> e -> type.
evz : eval ez ez.
evs : eval E V -> eval (es E) (es V).
prog : type.
cnil : prog.
op : e -> prog -> prog. conc : prog -> prog -> prog -> type.
apn : conc cnil C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3). compile : {a : e} {v : e} eval a v -> prog -> type. comp_z : compile _ _ evz (op ez cnil).
comp_s : conc C1 (op ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
op1 : e -> e.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C. run : eval (es (es ez)) (es (es ez)) = evs (evs evz).
lab : nn -> type.
mk : {n} lab n.
holds : {y} lab y -> type. used : holds _ (mk z).
