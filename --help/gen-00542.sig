%% random signature, 28 declarations
nn : type. o : nn.
s : nn -> nn.
pl : nn -> nn -> nn -> type.
pl_z : {y : nn} pl o y y.
pl/s : {m : nn} {n : nn} {p : nn} pl m n p -> pl (s m) n (s p).
der : pl (s (s o)) o (s (s o)) = pl/s _ _ _ (pl/s _ _ _ (pl_z _)).
d : pl (s (s o)) (s (s (s o))) (s (s (s (s (s o))))) = pl/s (s o) (s (s (s o))) (s (s (s (s o)))) (pl/s _ _ _ (pl_z _)).
pf : pl (s o) (s o) (s (s o)) = pl/s _ _ _ (pl_z _).
tm : type.
ez : tm.
es : tm -> tm.
eval : tm -> tm -> type.
evz : eval ez ez.
evs : eval E V -> eval (es E) (es V).
code : type.

done : code.
op : tm -> code -> code.

conc : code -> code -> code -> type.
conc/n : conc done C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : {a : tm} {v : tm} eval a v -> code -> type.
compile/z : compile _ _ evz (op ez done).
ccs : conc C1 (op ez done) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
t1 : tm -> tm. ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
compile/t1 : conc C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
dv : eval (es (es ez)) (es (es ez)) = evs (evs evz).
