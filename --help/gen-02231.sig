num : type.
nz : num.
ns : num -> num.
list : num -> type.
nil : list nz.

cons : num -> list N -> list (ns N).
xs : list (ns nz) = cons nz nil. pair : list (ns nz) = cons (ns nz) nil.
cat : list M -> list N -> list P -> type.
cat/nil : cat nil V V.
cat/cons : cat V W U -> cat (cons X V) W (cons X U).
ap : cat nil nil (cons (ns nz) nil) = cat/nil.
eqv : {n : num} list n -> list n -> type.
er : eqv _ V V.
ev : eqv _ (cons (ns (ns nz)) nil) (cons (ns (ns nz)) nil) = er.   %% comment
pad : {m : num} list m -> list (ns m) = [m] [v] cons (ns (ns nz)) v.
gv : list (ns nz) = pad nz nil.   %% comment
e : type.   %% comment
ez : e.
inc : e -> e.
eval : e -> e -> type.   %% comment
eval/z : eval ez ez.
ev_s : eval E V -> eval (inc E) (inc V).   %% comment
prog : type.   %% comment
done : prog.
ins : e -> prog -> prog.

conc : prog -> prog -> prog -> type.
apn : conc done C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : {a : e} {b : e} eval a b -> prog -> type.   %% comment
compile/z : compile _ _ eval/z (ins ez done).
compile/s : conc C1 (ins ez done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : e -> e.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). compile/t1 : conc C1 done C -> compile _ _ D1 C1 -> compile _ _ (eval/t1 D1) C.
f2 : e -> e -> e.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).   %% comment
compile/f2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f2 D1 D2) C.
run : eval (inc ez) (inc ez) = ev_s eval/z.
cmp : compile _ _ (ev_s eval/z) (ins ez (ins ez done)) = compile/s (conc_op apn) compile/z. exp : type.

abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1).
sz/l : ({y} sz y (ns nz) -> sz (F y) N) -> sz (abs F) (ns N).

sz1 : sz (abs ([y] apply y y)) (ns (ns (ns nz))) = sz/l ([y] [h] sz/ap h h).
d : sz (abs ([v] abs ([w] v))) (ns (ns (ns nz))) = sz/l ([v] [h] sz/l ([w] [g] h)).
sz1'2 : sz (abs ([y] apply y y)) (ns (ns (ns nz))) = sz/l ([y] [h] sz/ap h h).
