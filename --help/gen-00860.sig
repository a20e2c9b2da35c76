%% random signature, 31 declarations
nat : type.
o : nat.
suc : nat -> nat.
vec : nat -> type.
vn : vec o.
cons : {n : nat} {q : nat} vec n -> vec (suc n).
w : vec (suc (suc o)) = cons _ (suc o) (cons _ (suc o) vn).
tm : type.
zz : tm. es : tm -> tm.

eval : tm -> tm -> type.
evz : eval zz zz.
evs : eval E V -> eval (es E) (es V).
prog : type.
halt : prog.
push : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3). comp : eval E V -> prog -> type.
comp/z : comp evz (push zz halt).
comp_s : cat C1 (push zz halt) C -> comp D1 C1 -> comp (evs D1) C.
f1 : tm -> tm.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).

comp/f1 : cat C1 halt C -> comp D1 C1 -> comp (eval/f1 D1) C.
dv : eval (es zz) (es zz) = evs evz.
id : nat -> nat -> type.
rf : {m : nat} id m m.
eq1 : id (suc (suc (suc (suc o)))) (suc (suc (suc (suc o)))) = rf _.
q : id o o = rf _.
e : id (suc (suc (suc o))) (suc (suc (suc o))) = rf (suc (suc (suc o))).
