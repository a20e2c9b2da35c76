nat : type.
zero : nat.
s : nat -> nat.
e : type.
lit : e.
es : e -> e.
eval : e -> e -> type.
ev_z : eval lit lit.
evs : eval E V -> eval (es E) (es V).
code : type.
cnil : code.
ins : e -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat cnil C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : {a : e} {v : e} eval a v -> code -> type.
comp_z : cc _ _ ev_z (ins lit cnil).
comp_s : cat C1 (ins lit cnil) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
t1 : e -> e.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 E1).
comp_t1 : cat C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
op2 : e -> e -> e.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2). cc/op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/op2 D1 D2) C.
ev1 : eval (es lit) (es lit) = evs ev_z.
cmp : cc _ _ (evs ev_z) (ins lit (ins lit cnil)) = comp_s (apo cat_nil) comp_z.
unit : type.
red : unit -> nat -> unit.
red2 : nat -> unit -> unit.   %% comment
g : unit -> unit = [x] red2 zero (red (red x (s zero)) zero).

