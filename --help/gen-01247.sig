%% random signature, 41 declarations
nat : type.
zero : nat.
succ : nat -> nat.

one : nat = zero.
c : nat = zero.
c2 : nat = succ (succ (succ (succ c))). add : nat -> nat = [b] succ b. list : nat -> type.
vn : list zero.
cons : nat -> list N -> list (succ N).
pair : list zero = vn.
cat : {i : nat} {n : nat} {p : nat} list i -> list n -> list p -> type. cat/n : cat _ _ _ vn V V.
cat/c : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).
apd : cat _ _ _ (cons (succ zero) (cons zero vn)) vn (cons (succ zero) (cons zero vn)) = cat/c (cat/c cat/n).
e : type.
ez : e.
inc : e -> e.   %% comment
eval : e -> e -> type.   %% comment
eval/z : eval ez ez.
ev_s : eval E V -> eval (inc E) (inc V).
code : type. cnil : code.   %% comment
ins : e -> code -> code.
cat2 : code -> code -> code -> type. apn : cat2 cnil C C.

apo : cat2 C1 C2 C3 -> cat2 (ins E C1) C2 (ins E C3). comp : {a : e} {v : e} eval a v -> code -> type.   %% comment
ccz : comp _ _ eval/z (ins ez cnil).

ccs : cat2 C1 (ins ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.

f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : cat2 C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/f1 D1) C.
op2 : e -> e -> e.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat2 C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/op2 D1 D2) C. t3 : e -> e -> e -> e.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat2 C1 C2 A2 -> cat2 A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/t3 D1 D2 D3) C. dv : eval (inc ez) (inc ez) = ev_s eval/z.   %% comment
h : nat = succ zero. 