%% random signature, 33 declarations
nn : type.
zero : nn.
suc : nn -> nn.

tm : type.
ez : tm. ss : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval ez ez.
evs : eval E V -> eval (ss E) (ss V).
code : type.

halt : code.
ins : tm -> code -> code.
cat : code -> code -> code -> type.
apn : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).   %% comment
comp : eval E V -> code -> type.
comp_z : comp ev_z (ins ez halt).

ccs : cat C1 (ins ez halt) C -> comp D1 C1 -> comp (evs D1) C.
t1 : tm -> tm. ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 E1).
comp/t1 : cat C1 halt C -> comp D1 C1 -> comp (ev_t1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V2 V1).
comp_op2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.
eval/f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
comp/f3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (eval/f3 D1 D2 D3) C.
dv : eval (ss ez) (ss (ss ez)) = evs ev_z.
bool : type.
red : nn -> nn -> bool.
bool2 : type.
mk : bool2 -> bool2 -> bool2.
g : nn -> bool = [y] red y zero.
