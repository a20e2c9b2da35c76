peano : type.
nz : peano.
succ : peano -> peano.
tm : type.
zz : tm.
ss : tm -> tm.
ev : tm -> tm -> type. evz : ev zz zz.
ev/s : ev E V -> ev (ss E) (ss V). prog : type.
halt : prog.
push : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app halt C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : {a : tm} {b : tm} ev a b -> prog -> type.
ccz : compile _ _ evz (push zz halt).
ccs : app C1 (push zz halt) C -> compile _ _ D1 C1 -> compile _ _ (ev/s D1) C. f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
compile/f1 : app C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev/f1 D1) C.
dv : ev (ss zz) (ss zz) = ev/s evz.
compiled : compile _ _ (ev/s evz) (push zz (push zz halt)) = ccs (app/o app_nil) ccz.

mark : peano -> type.
lbl : {x : peano} mark x.   %% comment
chk : {y} mark y -> type.
ok1 : chk _ (lbl (succ (succ (succ nz)))).   %% comment
free : mark _.
