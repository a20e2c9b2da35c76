nn : type.
zero : nn.
ns : nn -> nn.
m : nn = zero.
two : nn = ns m.
m2 : nn = ns (ns m).

seq : cotype.
sc : nn -> seq -> seq.
ones : seq = sc (ns m) ones.
count : nn -> seq = [n] sc n (count (ns n)).
tm : type.
zz : tm.

es : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev zz zz.
ev_s : ev E V -> ev (es E) (es V).
instr : type.
done : instr. push : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc done C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : ev E V -> instr -> type.
comp_z : compile ev_z (push zz done).
compile/s : conc C1 (push zz done) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : tm -> tm.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 E1).
comp_op1 : conc C1 done C -> compile D1 C1 -> compile (ev/op1 D1) C.
f2 : tm -> tm -> tm.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).   %% comment
compile/f2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev/f2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.
ev/f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev/f3 D1 D2 D3) C.

dv : ev (es zz) (es zz) = ev_s ev_z. unit : type.
mk : unit -> unit.
mk2 : unit -> unit.
def : nn = ns (ns (ns (ns zero))).
