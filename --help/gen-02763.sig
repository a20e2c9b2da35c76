%% random signature, 33 declarations
nn : type.
zero : nn.
s : nn -> nn.
three : nn = s zero.
dbl : nn -> nn = [y] s (s y).
plus2 : nn -> nn = [y] s (s (s y)). plus : nn -> nn -> nn -> type.
pz : plus zero N1 N1.
ps : plus M N P1 -> plus (s M) N (s P1).

pf : plus (s three) (dbl zero) (s (s (s (s zero)))) = ps (ps pz).
dbl2 : nn -> nn -> type.
di : plus N N M' -> dbl2 N M'.
db : dbl2 zero zero = di pz.   %% comment
e : type.
lit : e. es : e -> e.
step : e -> e -> type.
step/z : step lit lit.
evs : step E V -> step (es E) (es V).   %% comment
prog : type.

done : prog.
op : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc done C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : step E V -> prog -> type.
ccz : comp step/z (op lit done).
comp/s : conc C1 (op lit done) C -> comp D1 C1 -> comp (evs D1) C.

op1 : e -> e.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1). comp/op1 : conc C1 done C -> comp D1 C1 -> comp (ev_op1 D1) C. ev1 : step lit lit = step/z.
h : nn -> nn = [a] s (s (s (s zero))).
