nn : type.
nz : nn.
ns : nn -> nn.
three : nn = ns nz.
inc : nn -> nn = [v] ns (ns (ns v)). e : type.
zz : e.
ss : e -> e.   %% comment
eval : e -> e -> type. eval/z : eval zz zz.
ev_s : eval E V -> eval (ss E) (ss V).
code : type. halt : code.
push : e -> code -> code.
conc : code -> code -> code -> type.
apn : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3). compile : {a : e} {b : e} eval a b -> code -> type.
ccz : compile _ _ eval/z (push zz halt).
ccs : conc C1 (push zz halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.

op1 : e -> e.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : conc C1 halt C -> compile _ _ D1 C1 -> compile _ _ (eval/op1 D1) C.
f2 : e -> e -> e.

eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
compile/f2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/f2 D1 D2) C.
run : eval (ss zz) (ss zz) = ev_s eval/z.
eq : nn -> nn -> type. eq/refl : eq N N.
q : eq (ns (ns nz)) (ns (ns nz)) = eq/refl.
eq1 : eq nz nz = eq/refl.   %% comment
bool : type.
node : bool -> bool -> bool.
red : bool.
ff : bool.
unit : type.
tt : nn -> unit -> unit.
k : bool = node red ff.
k2 : unit -> nn = [w] nz.
