nn : type.
zero : nn. ns : nn -> nn.
m : nn = ns (ns (ns (ns zero))).
one : nn = ns (ns (ns zero)).

plus2 : nn -> nn = [v] ns (ns (ns v)).
inc : nn -> nn = [w] ns (ns (ns w)).
e : type.
lit : e.
ss : e -> e.
eval : e -> e -> type. eval/z : eval lit lit.
ev_s : eval E V -> eval (ss E) (ss V).
code : type.
done : code.
push : e -> code -> code.
app : code -> code -> code -> type.
app/n : app done C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : {a : e} {b : e} eval a b -> code -> type.
cc/z : cc _ _ eval/z (push lit done).
cc/s : app C1 (push lit done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
cc/f1 : app C1 done C -> cc _ _ D1 C1 -> cc _ _ (eval/f1 D1) C.
f2 : e -> e -> e. eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2). cc/f2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/f2 D1 D2) C.

run : eval (ss lit) (ss lit) = ev_s eval/z.
cmp : cc _ _ (ev_s eval/z) (push lit (push lit done)) = cc/s (app_op app/n) cc/z.
