peano : type.
o : peano.
s : peano -> peano.
dbl : peano -> peano = [v] s (s (s v)).

inc : peano -> peano = [x] s (s x).
vect : peano -> type.
nil : vect o.
vc : peano -> vect N -> vect (s N).
xs : vect (inc (s o)) = vc (s o) (vc (s o) (vc o nil)).
ys : vect (s (s o)) = vc (s (s o)) (vc (s (s o)) nil).
append : vect M -> vect N -> vect P -> type.
cat/n : append nil V V.
append/cons : append V W U -> append (vc X V) W (vc X U).
cat1 : append (vc (s (s o)) nil) nil (vc (s (s o)) nil) = append/cons cat/n.

push : {n : peano} vect n -> vect (s n) = [n] [w] vc o w.
p1 : vect (s o) = push o nil.
tm : type.
lit : tm. ss : tm -> tm.
step : tm -> tm -> type.
step/z : step lit lit.
step/s : step E V -> step (ss E) (ss V).
prog : type.
done : prog.

push2 : tm -> prog -> prog. app : prog -> prog -> prog -> type.
app_nil : app done C C.
app_op : app C1 C2 C3 -> app (push2 E C1) C2 (push2 E C3).
comp : {e : tm} {v : tm} step e v -> prog -> type.
comp_z : comp _ _ step/z (push2 lit done).
ccs : app C1 (push2 lit done) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.
t1 : tm -> tm.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : app C1 done C -> comp _ _ D1 C1 -> comp _ _ (step/t1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp/f2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.
ev_f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f3 D1 D2 D3) C.
run : step (ss (ss lit)) (ss (ss lit)) = step/s (step/s step/z).
bool : type.
ff : peano -> bool.
tt : bool.
color : type.
ff2 : bool -> bool -> color.
h : color -> color -> color = [x] [b] ff2 tt tt.
