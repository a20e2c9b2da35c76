%% random signature, 45 declarations
nat : type. z : nat.
s : nat -> nat.
three : nat = s (s (s (s z))).
two : nat = s (s (s z)). m : nat = z.
dbl : nat -> nat = [w] s (s (s w)).
e : type.

zz : e.
inc : e -> e.   %% comment
ev : e -> e -> type.
ev/z : ev zz zz.
evs : ev E V -> ev (inc E) (inc V).
instr : type. done : instr.
ins : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat done C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : {a : e} {b : e} ev a b -> instr -> type.
comp/z : comp _ _ ev/z (ins zz done). ccs : cat C1 (ins zz done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
op1 : e -> e.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
op2 : e -> e -> e.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).   %% comment
comp/op2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
f3 : e -> e -> e -> e.
ev_f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
comp/f3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f3 D1 D2 D3) C.
dv : ev zz zz = ev/z.
eq : nat -> nat -> type.
eq/refl : {n : nat} eq n n. eq1 : eq m m = eq/refl _.
q : eq (s (s (s z))) (s (s (s z))) = eq/refl _.
unit : type.
mk : unit -> unit.
leaf : unit.   %% comment
red : unit -> unit -> unit.
bool : type.
leaf2 : bool -> bool.
ff : nat -> bool -> bool.
k : nat -> nat = [y] z.
g : bool -> bool -> bool = [b] [y] y. 