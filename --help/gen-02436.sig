peano : type.
zero : peano.
s : peano -> peano.
vect : peano -> type.
vnil : vect zero.
vcons : peano -> vect N -> vect (s N).   %% comment
pair : vect (s (s (s zero))) = vcons (s zero) (vcons zero vnil). v : vect (s (s (s (s zero)))) = vcons (s zero) (vcons (s (s zero)) (vcons (s (s zero)) vnil)).   %% comment
append : {i : peano} {j : peano} {p : peano} vect i -> vect j -> vect p -> type.
append/nil : append zero N N vnil V V.
ac : append M N P V W U -> append (s M) N (s P) (vcons X V) W (vcons X U).
cat1 : append _ _ _ (vcons (s zero) (vcons zero vnil)) vnil (vcons (s zero) (vcons zero vnil)) = ac (ac append/nil).
pad : {m : peano} vect m -> vect (s m) = [m] [w] vcons (s (s zero)) w.   %% comment
pushed : vect (s zero) = pad zero vnil.
exp : type.
zz : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev zz zz.
ev_s : ev E V -> ev (inc E) (inc V).
prog : type.   %% comment
cnil : prog.
push : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc cnil C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : ev E V -> prog -> type. ccz : comp ev_z (push zz cnil).
comp/s : conc C1 (push zz cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
t1 : exp -> exp.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> comp D1 C1 -> comp (ev_t1 D1) C.
run : ev (inc zz) (inc zz) = ev_s ev_z.
compiled : comp (ev_s ev_z) (push zz (push zz cnil)) = comp/s (conc_op conc/n) ccz. bool : type.
ff : bool -> peano -> bool.   %% comment
red : bool.
node : bool.
bool2 : type.
node2 : bool2 -> peano -> bool2.
mk : bool -> bool2. f : bool2 -> peano -> bool2 = [a] [a] mk node.
def : peano = s (s zero).
k : bool2 -> peano -> bool2 = [a] [x] f a zero. 