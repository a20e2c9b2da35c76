num : type. nz : num.
ns : num -> num.
dbl : num -> num = [y] ns (ns (ns y)).
plus2 : num -> num = [v] ns (dbl v).
e : type.
zz : e. inc : e -> e.
eval : e -> e -> type.
eval/z : eval zz zz.
ev_s : eval E V -> eval (inc E) (inc V).
code : type.
done : code.
ins : e -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat done C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : eval E V -> code -> type.   %% comment
comp_z : compile eval/z (ins zz done).
compile/s : cat C1 (ins zz done) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : e -> e.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> compile D1 C1 -> compile (ev_t1 D1) C.

f2 : e -> e -> e.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/f2 D1 D2) C.
f3 : e -> e -> e -> e.
ev_f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
compile/f3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_f3 D1 D2 D3) C.
ev1 : eval zz zz = eval/z.
unit : type.   %% comment
leaf : unit -> num -> unit.
color : type. ff : color.
ff2 : color -> color.
leaf2 : color.
