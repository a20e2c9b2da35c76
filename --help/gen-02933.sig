nn : type.
o : nn.
ns : nn -> nn.
c : nn = o.
add : nn -> nn -> nn -> type.
add/z : add o N N.
add_s : add M N P' -> add (ns M) N (ns P').
one+one : add o (ns o) (ns c) = add/z o.
double : nn -> nn -> type.
twice/i : add N N M -> double N M.
d2 : double o o = twice/i add/z. e : type.
ez : e.   %% comment
ss : e -> e.
eval : e -> e -> type.
evz : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V).
code : type.
done : code.
push : e -> code -> code.
conc : code -> code -> code -> type.
apn : conc done C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3). cc : {a : e} {b : e} eval a b -> code -> type.
ccz : cc _ _ evz (push ez done).
comp_s : conc C1 (push ez done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
f1 : e -> e.   %% comment
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
ev1 : eval (ss (ss ez)) (ss (ss ez)) = ev_s (ev_s evz).
mark : nn -> type.
mk : {x : nn} mark x.
holds : {m} mark m -> type.
hd : holds _ (mk (ns c)). 