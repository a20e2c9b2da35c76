%% random signature, 27 declarations
nat : type.
zero : nat. succ : nat -> nat.
e : type.
lit : e.
inc : e -> e.
eval : e -> e -> type.
evz : eval lit lit.
evs : eval E V -> eval (inc E) (inc V).
instr : type.
cnil : instr.
ins : e -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app cnil C C. app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : eval E V -> instr -> type.

comp_z : cc evz (ins lit cnil).
comp_s : app C1 (ins lit cnil) C -> cc D1 C1 -> cc (evs D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1). cc/f1 : app C1 cnil C -> cc D1 C1 -> cc (eval/f1 D1) C.
ev1 : eval lit lit = evz.
compiled : cc evz (ins lit cnil) = comp_z.
lab : nat -> type.
mk : {x : nat} lab x.
holds : {y} lab y -> type.
ok1 : holds _ (mk (succ (succ zero))).

