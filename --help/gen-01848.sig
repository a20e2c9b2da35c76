peano : type.   %% comment
z : peano.
suc : peano -> peano.
three : peano = suc z.
m : peano = suc (suc z).
exp : type.
zz : exp.
ss : exp -> exp.
eval : exp -> exp -> type.
ev_z : eval zz zz.

evs : eval E V -> eval (ss E) (ss V).
code : type.
cnil : code.
ins : exp -> code -> code.
conc : code -> code -> code -> type. apn : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : {e : exp} {b : exp} eval e b -> code -> type.   %% comment
ccz : cc _ _ ev_z (ins zz cnil).
comp_s : conc C1 (ins zz cnil) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
f1 : exp -> exp.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
cc/f1 : conc C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C. op2 : exp -> exp -> exp.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/op2 D1 D2) C.
ev1 : eval zz zz = ev_z.
unit : type.
mk : unit. node : unit.
def : unit -> unit = [b] z.
