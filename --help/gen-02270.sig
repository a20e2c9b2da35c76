%% random signature, 46 declarations
nn : type.
nz : nn.
s : nn -> nn.
c : nn = s (s nz).
one : nn = s nz.
c2 : nn = s (s nz). dbl : nn -> nn = [v] s (s v).
dbl2 : nn -> nn = [w] s (s (s w)).
add : nn -> nn -> nn -> type.
add/z : {y : nn} add nz y y.
ps : {m : nn} {n : nn} {p : nn} add m n p -> add (s m) n (s p).
der : add one (s nz) (dbl nz) = ps _ _ _ (add/z _).
vec : nn -> type. vn : vec nz.
cons : {n : nn} nn -> vec n -> vec (s n).

xs : vec (s (s (s nz))) = cons _ (s nz) (cons nz (s nz) vn).
v : vec one = cons _ one vn. append : {m : nn} {n : nn} {p : nn} vec m -> vec n -> vec p -> type.
cat/n : append nz N N vn V V.
cat/c : append M N P V W U -> append (s M) N (s P) (cons _ X V) W (cons _ X U).
apd : append (s nz) nz (s nz) (cons _ (s (s nz)) vn) vn (cons _ (s (s nz)) vn) = cat/c cat/n.
e : type.
ez : e.
ss : e -> e.
eval : e -> e -> type.
eval/z : eval ez ez.
evs : eval E V -> eval (ss E) (ss V).
prog : type.
halt : prog.
op : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat/n2 : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {a : e} {b : e} eval a b -> prog -> type.
compile/z : compile _ _ eval/z (op ez halt).
comp_s : cat C1 (op ez halt) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (eval/f1 D1) C.
t2 : e -> e -> e.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_t2 D1 D2) C.
f3 : e -> e -> e -> e.

eval/f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
compile/f3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/f3 D1 D2 D3) C.
ev1 : eval (ss (ss ez)) (ss (ss ez)) = evs (evs eval/z).
