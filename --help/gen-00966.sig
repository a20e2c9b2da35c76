num : type.
zero : num.
succ : num -> num. pl : num -> num -> num -> type.
pz : pl zero N2 N2.
pl/s : pl M1 N P -> pl (succ M1) N (succ P). d : pl (succ zero) (succ (succ zero)) (succ (succ (succ zero))) = pl/s pz.
d2 : pl (succ zero) (succ zero) (succ (succ zero)) = pl/s pz.
one+one : pl zero (succ (succ (succ zero))) (succ (succ (succ zero))) = pz.
double : num -> num -> type.

double/i : pl N N Mx -> double N Mx.
dd : double (succ zero) (succ (succ zero)) = double/i (pl/s pz).
tm : type.
lit : tm.
es : tm -> tm.
eval : tm -> tm -> type.
evz : eval lit lit.
eval/s : eval E V -> eval (es E) (es V).
code : type.   %% comment
cnil : code.
ins : tm -> code -> code.
app : code -> code -> code -> type.
apn : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : eval E V -> code -> type.
comp_z : cc evz (ins lit cnil).
cc/s : app C1 (ins lit cnil) C -> cc D1 C1 -> cc (eval/s D1) C.

f1 : tm -> tm.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : app C1 cnil C -> cc D1 C1 -> cc (eval/f1 D1) C.
run : eval (es (es lit)) (es (es lit)) = eval/s (eval/s evz).
