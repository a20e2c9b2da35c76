nat : type.
zero : nat.
succ : nat -> nat.
e : type.
lit : e.
es : e -> e.
eval : e -> e -> type.
ev_z : eval lit lit.
ev_s : eval E V -> eval (es E) (es V).
prog : type.
done : prog.   %% comment
ins : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc done C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : eval E V -> prog -> type.
compile/z : compile ev_z (ins lit done). comp_s : conc C1 (ins lit done) C -> compile D1 C1 -> compile (ev_s D1) C. f1 : e -> e.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : conc C1 done C -> compile D1 C1 -> compile (ev_f1 D1) C.
f2 : e -> e -> e.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C.
run : eval lit lit = ev_z.
tag : nat -> type.
mk : {x : nat} tag x.
use : {y} tag y -> type.
hd : use _ (mk (succ zero)).
f : nat = succ (succ (succ zero)).
g : nat -> nat = [w] zero.
f3 : nat -> nat -> nat = [x] [b] g x.
