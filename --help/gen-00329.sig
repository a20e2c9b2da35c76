%% random signature, 34 declarations
nn : type.
zero : nn.
s : nn -> nn.
m : nn = zero. two : nn = s zero.
dbl : nn -> nn = [a] s (s (s a)).
f : nn -> nn = [b] s (dbl b).
exp : type.
ez : exp.
ss : exp -> exp. eval : exp -> exp -> type.
ev_z : eval ez ez.
eval/s : eval E V -> eval (ss E) (ss V).
code : type.
done : code. push : exp -> code -> code.
app : code -> code -> code -> type.
app_nil : app done C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : eval E V -> code -> type.   %% comment
ccz : cc ev_z (push ez done).
ccs : app C1 (push ez done) C -> cc D1 C1 -> cc (eval/s D1) C. t1 : exp -> exp. eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : app C1 done C -> cc D1 C1 -> cc (eval/t1 D1) C.
run : eval (ss ez) (ss ez) = eval/s ev_z.
tag : nn -> type.
lbl : {n : nn} tag n.
use : {y} tag y -> type.
used : use _ (lbl (s (s (s m)))).
h : nn -> nn = [a] a.
f2 : nn -> nn = [b] h zero. f3 : nn = s (s zero).
g : nn = zero.
