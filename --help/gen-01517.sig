nn : type.
o : nn.
succ : nn -> nn.
list : nn -> type.
nil : list o.
vcons : nn -> list N -> list (succ N).
w : list (succ (succ (succ o))) = vcons (succ (succ o)) (vcons (succ (succ o)) nil).
app : {m : nn} {j : nn} {k : nn} list m -> list j -> list k -> type.   %% comment
an : app _ _ _ nil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (vcons X V) W (vcons X U).
cat1 : app (succ (succ o)) o (succ (succ o)) (vcons o (vcons o nil)) nil (vcons o (vcons o nil)) = cat/c (cat/c an).
grow : {m : nn} list m -> list (succ m) = [m] [v] vcons (succ o) v.
p1 : list (succ o) = grow o nil.
tm : type.
lit : tm.
ss : tm -> tm.
step : tm -> tm -> type.
ev_z : step lit lit.
ev_s : step E V -> step (ss E) (ss V).
code : type.
cnil : code.
push : tm -> code -> code.
conc : code -> code -> code -> type.

conc_nil : conc cnil C C.

apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3). comp : step E V -> code -> type.
comp_z : comp ev_z (push lit cnil). comp/s : conc C1 (push lit cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
f1 : tm -> tm.

step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp/f1 : conc C1 cnil C -> comp D1 C1 -> comp (step/f1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2). comp_op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
dv : step lit lit = ev_z.
color : type.
red : color -> color. leaf : color.
def : color -> color = [b] red leaf.
