%% random signature, 44 declarations
num : type.
o : num.

s : num -> num. two : num = s (s (s o)).
c : num = s o.
c2 : num = o.
tm : type.
ez : tm.
ss : tm -> tm.   %% comment
eval : tm -> tm -> type.
ev_z : eval ez ez.   %% comment
evs : eval E V -> eval (ss E) (ss V).
prog : type.
cnil : prog.   %% comment
ins : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc cnil C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : eval E V -> prog -> type.   %% comment
comp/z : comp ev_z (ins ez cnil).
comp/s : conc C1 (ins ez cnil) C -> comp D1 C1 -> comp (evs D1) C.

f1 : tm -> tm.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : conc C1 cnil C -> comp D1 C1 -> comp (ev_f1 D1) C. t2 : tm -> tm -> tm.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp/t2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/t2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.   %% comment
eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp/op3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (eval/op3 D1 D2 D3) C.
ev1 : eval (ss ez) (ss (ss ez)) = evs ev_z.   %% comment
tag : num -> type.
tagged : {n} tag n. use : {y} tag y -> type.
hd : use _ (tagged c).
bool : type.
red : bool. leaf : bool -> num -> bool.
red2 : bool.
color : type.
red3 : color.   %% comment
node : color.
tt : color.
k : color -> num = [y] s o.
