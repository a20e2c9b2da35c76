nn : type.
z : nn.
s : nn -> nn.
two : nn = s (s (s z)).
one : nn = z.
c : nn = s (s z).
plus2 : nn -> nn = [y] s y. tm : type. zz : tm.
ss : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval zz zz.
eval/s : eval E V -> eval (ss E) (ss V).
code : type. halt : code.
push : tm -> code -> code.
app : code -> code -> code -> type.
app/n : app halt C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : eval E V -> code -> type.
ccz : comp ev_z (push zz halt).

comp/s : app C1 (push zz halt) C -> comp D1 C1 -> comp (eval/s D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp/t1 : app C1 halt C -> comp D1 C1 -> comp (ev_t1 D1) C.
op2 : tm -> tm -> tm. eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp/op2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/op2 D1 D2) C.
dv : eval zz zz = ev_z.
