nn : type.
z : nn.
succ : nn -> nn.
tm : type.
lit : tm.
es : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval lit lit.
ev_s : eval E V -> eval (es E) (es V).
code : type.
halt : code.
push : tm -> code -> code.
conc : code -> code -> code -> type.
conc/n : conc halt C C. conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).

compile : eval E V -> code -> type.
compile/z : compile ev_z (push lit halt). comp_s : conc C1 (push lit halt) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : tm -> tm.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 E1).
comp_op1 : conc C1 halt C -> compile D1 C1 -> compile (eval/op1 D1) C. f2 : tm -> tm -> tm.

eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
compile/f2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/f2 D1 D2) C.
ev1 : eval lit lit = ev_z.
cmp : compile ev_z (push lit halt) = compile/z.
