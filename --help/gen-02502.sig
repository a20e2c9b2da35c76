nat : type.
z : nat.
s : nat -> nat.
plus : nat -> nat -> nat -> type. pz : plus z N N.
plus/s : plus M N P -> plus (s M) N (s P).
sum : plus (s (s z)) (s (s z)) (s (s (s (s z)))) = plus/s pz.
one+one : plus (s (s (s z))) (s z) (s (s (s (s z)))) = plus/s (plus/s (plus/s pz)).

der : plus (s (s (s z))) (s (s (s z))) (s (s (s (s (s (s z)))))) = plus/s (plus/s (plus/s pz)).
exp : type.
ez : exp. inc : exp -> exp.
step : exp -> exp -> type. step/z : step ez ez.
ev_s : step E V -> step (inc E) (inc V).
code : type.
done : code.
ins : exp -> code -> code. conc : code -> code -> code -> type.
conc_nil : conc done C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3). comp : step E V -> code -> type.
ccz : comp step/z (ins ez done).

comp/s : conc C1 (ins ez done) C -> comp D1 C1 -> comp (ev_s D1) C. t1 : exp -> exp.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 E1).
comp_t1 : conc C1 done C -> comp D1 C1 -> comp (ev_t1 D1) C.
t2 : exp -> exp -> exp.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp/t2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/t2 D1 D2) C.   %% comment
t3 : exp -> exp -> exp -> exp.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_t3 D1 D2 D3) C.
ev1 : step ez ez = step/z.
