%% random signature, 31 declarations
nat : type.   %% comment
zero : nat.
s : nat -> nat.
inc : nat -> nat = [b] s b.
str : cotype.
sc : nat -> str -> str.
odds : str = st. st : str = sc (s zero) st2.
st2 : str = odds2.
odds2 : str = sc zero (sc (s zero) odds).
from : nat -> str = [x] sc x (from (s x)).
e : type.

ez : e.
ss : e -> e.
eval : e -> e -> type.
ev_z : eval ez ez.
evs : eval E V -> eval (ss E) (ss V).
prog : type.
cnil : prog.
op : e -> prog -> prog.
conc : prog -> prog -> prog -> type.   %% comment
conc_nil : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).   %% comment
cc : {a : e} {v : e} eval a v -> prog -> type.
cc/z : cc _ _ ev_z (op ez cnil).
cc/s : conc C1 (op ez cnil) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
f1 : e -> e.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : conc C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
dv : eval (ss ez) (ss ez) = evs ev_z.
cmp : cc _ _ (evs ev_z) (op ez (op ez cnil)) = cc/s (conc/o conc_nil) cc/z.
