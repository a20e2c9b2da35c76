%% random signature, 34 declarations
peano : type.
o : peano. ns : peano -> peano.
m : peano = ns (ns (ns (ns o))).
two : peano = ns (ns o).
k : peano = ns (ns (ns o)).
tm : type.   %% comment
lit : tm.
es : tm -> tm.

eval : tm -> tm -> type. evz : eval lit lit.
eval/s : eval E V -> eval (es E) (es V).
code : type.   %% comment
cnil : code.
op : tm -> code -> code.
app : code -> code -> code -> type.   %% comment
apn : app cnil C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3). comp : {a : tm} {v : tm} eval a v -> code -> type. comp/z : comp _ _ evz (op lit cnil).
ccs : app C1 (op lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.   %% comment
f1 : tm -> tm.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/f1 D1) C.   %% comment
t2 : tm -> tm -> tm.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/t2 D1 D2) C.
run : eval (es (es lit)) (es (es lit)) = eval/s (eval/s evz).
bool : type.
mk : bool -> bool -> bool.
leaf : peano -> bool.
bool2 : type.
ff : bool2.
k2 : bool2 -> bool2 -> bool = [b] [w] leaf o.
