peano : type.
z : peano. s : peano -> peano.
k : peano = s (s (s (s z))).
c : peano = s (s (s (s z))).
add : peano -> peano = [y] s (s (s y)).
dbl : peano -> peano = [b] s (s b).
plus : peano -> peano -> peano -> type.
plus/z : plus z N N.
plus_s : plus M N P' -> plus (s M) N (s P').
d : plus (dbl (s z)) z (s (s (s z))) = plus_s (plus_s (plus_s plus/z)). one+one : plus z (s z) (s z) = plus/z. d2 : plus (s (s (s z))) (s (s (s z))) (s (s k)) = plus_s (plus_s (plus_s plus/z)).
e : type.
lit : e.
es : e -> e.
ev : e -> e -> type.
evz : ev lit lit. ev_s : ev E V -> ev (es E) (es V).
instr : type.   %% comment
done : instr. push : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
apn : cat done C C. cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3). compile : {a : e} {v : e} ev a v -> instr -> type.

compile/z : compile _ _ evz (push lit done).
compile/s : cat C1 (push lit done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.   %% comment
op2 : e -> e -> e.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
compile/op2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/op2 D1 D2) C.
dv : ev (es (es lit)) (es (es lit)) = ev_s (ev_s evz).
