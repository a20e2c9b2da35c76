nn : type.
o : nn.
s : nn -> nn.
vect : nn -> type.
vnil : vect o. vc : nn -> vect N -> vect (s N).   %% comment
pair : vect o = vnil. pair2 : vect (s (s (s o))) = vc (s o) (vc (s (s o)) (vc (s o) vnil)).
cat : vect M1 -> vect N -> vect P -> type.
cat/n : cat vnil V V.
cat/c : cat V W U -> cat (vc X V) W (vc X U). apd : cat (vc o (vc o vnil)) vnil (vc o (vc o vnil)) = cat/c (cat/c cat/n).   %% comment
push : {m : nn} vect m -> vect (s m) = [m] [w] vc (s o) w.
p1 : vect (s o) = push o vnil.
tm : type.
ez : tm.
es : tm -> tm.
step : tm -> tm -> type.
evz : step ez ez.
step/s : step E V -> step (es E) (es V).
code : type.
halt : code. push2 : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (push2 E C1) C2 (push2 E C3).

cc : step E V -> code -> type. ccz : cc evz (push2 ez halt).
comp_s : conc C1 (push2 ez halt) C -> cc D1 C1 -> cc (step/s D1) C.
op1 : tm -> tm.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : conc C1 halt C -> cc D1 C1 -> cc (step/op1 D1) C.
dv : step (es ez) (es ez) = step/s evz.
