nat : type.
z : nat.
succ : nat -> nat.
k : nat = succ z.
inc : nat -> nat = [y] succ y.
plus2 : nat -> nat = [w] succ w.
v : nat -> type. nil : v z. cons : {n} nat -> v n -> v (succ n).
pair : v (plus2 k) = cons _ (succ z) (cons _ (succ k) nil).
pair2 : v (succ (succ k)) = cons (succ z) z (cons _ z nil).
append : {m : nat} {j : nat} {p : nat} v m -> v j -> v p -> type.
append/nil : append z N N nil V V.
cat/c : append M N P V W U -> append (succ M) N (succ P) (cons _ X V) W (cons _ X U).
cat1 : append (succ k) z (succ (succ k)) (cons _ z (cons _ (succ (succ z)) nil)) nil (cons _ z (cons _ (succ (succ z)) (cons _ z nil))) = cat/c (cat/c append/nil).
e : type.
ez : e.
es : e -> e. eval : e -> e -> type.
eval/z : eval ez ez.
evs : eval E V -> eval (es E) (es V).
instr : type.
halt : instr.
ins : e -> instr -> instr.   %% comment
cat : instr -> instr -> instr -> type.
cat_nil : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : {a : e} {b : e} eval a b -> instr -> type.
comp_z : comp _ _ eval/z (ins ez halt).
comp/s : cat C1 (ins ez halt) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.

f1 : e -> e.   %% comment
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).   %% comment
comp/f1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (eval/f1 D1) C.
f2 : e -> e -> e.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V2 V1).
comp/f2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/f2 D1 D2) C.   %% comment
run : eval (es ez) (es ez) = evs eval/z.
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sz/lam : ({y : exp} sz y (succ z) -> sz (F y) N) -> sz (abs F) (succ N).
idt : exp = abs ([y] apply (abs ([q] q)) y).
sz1 : sz idt (succ (succ (succ (succ z)))) = sz/lam ([y] [h] sz/a (sz/lam ([q] [g] g)) h).
