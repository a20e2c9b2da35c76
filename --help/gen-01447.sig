%% random signature, 49 declarations
peano : type.
nz : peano.
s : peano -> peano.
k : peano = s (s (s (s nz))).
two : peano = s nz.
dbl : peano -> peano = [b] s b.
plus : peano -> peano -> peano -> type. plus_z : plus nz N N.
plus/s : plus M N P -> plus (s M) N (s P).
der : plus (s two) (s two) (s (s (s (s nz)))) = plus/s (plus/s (plus/s plus_z)).
pf : plus (dbl (s (s nz))) (s two) (s k) = plus/s (plus/s (plus/s plus_z)).
d : plus nz (dbl two) (s two) = plus_z.
double : peano -> peano -> type.
twice/i : plus N N M -> double N M.
d2 : double (s (s two)) (s (s (s k))) = twice/i (plus/s (plus/s (plus/s plus_z))).
seq : cotype.
cons : peano -> seq -> seq.
odds : seq = zeros. zeros : seq = cons nz odds.
st : seq = cons (dbl (s nz)) evens.
evens : seq = cons nz zeros2.
zeros2 : seq = cons (s two) (cons nz st).
count : peano -> seq = [n] cons n (count (s n)).
all : seq = count nz.   %% comment
tm : type.
lit : tm. es : tm -> tm. eval : tm -> tm -> type. ev_z : eval lit lit.
eval/s : eval E V -> eval (es E) (es V).

prog : type. done : prog.
op : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat done C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : {e : tm} {v : tm} eval e v -> prog -> type. comp_z : cc _ _ ev_z (op lit done).
comp_s : cat C1 (op lit done) C -> cc _ _ D1 C1 -> cc _ _ (eval/s D1) C.
f1 : tm -> tm.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (eval/f1 D1) C.
t2 : tm -> tm -> tm.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
cc/t2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
cc/t3 : cat C1 C2 A2 -> cat A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/t3 D1 D2 D3) C.
ev1 : eval (es (es lit)) (es (es (es lit))) = eval/s (eval/s ev_z).
