nat : type.
nz : nat. suc : nat -> nat. inc : nat -> nat = [v] suc v.
inc2 : nat -> nat = [a] suc (suc a). vect : nat -> type. vnil : vect nz.

vcons : nat -> vect N -> vect (suc N).
w : vect (suc (suc nz)) = vcons (suc (suc nz)) (vcons nz vnil).
ys : vect nz = vnil.

same : {n : nat} vect n -> vect n -> type.

same/refl : same _ V V.
e : same (suc nz) (vcons (suc (suc nz)) vnil) (vcons (suc (suc nz)) vnil) = same/refl. seq : cotype.
scons : nat -> seq -> seq.
odds : seq = zeros.
zeros : seq = ones.

ones : seq = scons (suc nz) zeros2.
zeros2 : seq = odds. tm : type.
zz : tm.
inc3 : tm -> tm.

step : tm -> tm -> type.
ev_z : step zz zz.
ev_s : step E V -> step (inc3 E) (inc3 V).

instr : type.
halt : instr.
ins : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc halt C C.

conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : step E V -> instr -> type.
comp_z : comp ev_z (ins zz halt).
ccs : conc C1 (ins zz halt) C -> comp D1 C1 -> comp (ev_s D1) C.
t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : conc C1 halt C -> comp D1 C1 -> comp (ev_t1 D1) C.
t2 : tm -> tm -> tm.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).

comp_t2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/t2 D1 D2) C.
run : step zz zz = ev_z.
