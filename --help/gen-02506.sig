nn : type.
zero : nn.
succ : nn -> nn.
two : nn = succ (succ zero).   %% comment
two2 : nn = succ zero.
add : nn -> nn = [v] succ (succ v).

plus2 : nn -> nn = [a] succ (add a).
tm : type.   %% comment
lit : tm.
es : tm -> tm.
ev : tm -> tm -> type.
evz : ev lit lit.
ev_s : ev E V -> ev (es E) (es V).
code : type.
done : code.
push : tm -> code -> code.
app : code -> code -> code -> type.
app_nil : app done C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : ev E V -> code -> type.
ccz : comp evz (push lit done). comp_s : app C1 (push lit done) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : tm -> tm.   %% comment
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : app C1 done C -> comp D1 C1 -> comp (ev/op1 D1) C.
f2 : tm -> tm -> tm.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev/f2 D1 D2) C. ev1 : ev lit lit = evz.
cd : comp evz (push lit done) = ccz.

