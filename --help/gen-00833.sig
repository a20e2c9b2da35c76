%% random signature, 32 declarations
num :: type.
o : num.
succ : num -> num.
one : num = succ (succ (succ (succ o))).
c : num = succ o. one2 : num = succ (succ (succ (succ o))).
tm : type. ez : tm.
ss : tm -> tm. step : tm -> tm -> type.
step/z : step ez ez. ev_s : step E V -> step (ss E) (ss V).   %% comment
prog : type.
halt : prog.
ins : tm -> prog -> prog. app : prog -> prog -> prog -> type.
apn : app halt C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : step E V -> prog -> type.
comp_z : comp step/z (ins ez halt).
comp/s : app C1 (ins ez halt) C -> comp D1 C1 -> comp (ev_s D1) C. f1 : tm -> tm.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp/f1 : app C1 halt C -> comp D1 C1 -> comp (step/f1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C. t3 : tm -> tm -> tm -> tm.
step/t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V3 V2 V1).
comp_t3 : app C1 C2 A2 -> app A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (step/t3 D1 D2 D3) C.
run : step ez ez = step/z.
h : num = succ o o.
