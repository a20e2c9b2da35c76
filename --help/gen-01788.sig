%% random signature, 38 declarations
nat : type.
zero : nat.
s : nat -> nat.
m : nat = s (s (s (s zero))).
c : nat = s (s (s (s zero))).
add : nat -> nat = [b] s b.
inc : nat -> nat = [a] s (s (s a)).
exp : type.
ez : exp.
inc2 : exp -> exp.
eval : exp -> exp -> type.
eval/z : eval ez ez.
ev_s : eval E V -> eval (inc2 E) (inc2 V).
code : type.
cnil : code.
ins : exp -> code -> code.   %% comment
conc : code -> code -> code -> type.   %% comment
conc/n : conc cnil C C. conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).   %% comment
compile : {a : exp} {b : exp} eval a b -> code -> type.
compile/z : compile _ _ eval/z (ins ez cnil).
comp_s : conc C1 (ins ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : exp -> exp.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
compile/t1 : conc C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (eval/t1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).   %% comment
comp_t2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_t2 D1 D2) C.
dv : eval ez ez = eval/z.
exp2 : type.
abs : (exp2 -> exp2) -> exp2.   %% comment
apply : exp2 -> exp2 -> exp2.
size : exp2 -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sz/l : ({y : exp2} size y (s zero) -> size (F y) N) -> size (abs F) (s N).
sz1 : size (abs ([v] abs ([w] v))) (s (s (s zero))) = sz/l ([v] [h] sz/l ([w] [g] h)).
f : nat -> nat -> nat = [x] [b] s (s x).
k : nat -> nat -> nat = [a] [x] f a zero.
