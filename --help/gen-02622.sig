peano : type.   %% comment
zero : peano.
s : peano -> peano.
sum : peano -> peano -> peano -> type.   %% comment
sum/z : {y : peano} sum zero y y.
sum/s : {m : peano} {n : peano} {p} sum m n p -> sum (s m) n (s p).
d : sum (s (s (s zero))) (s (s (s zero))) (s (s (s (s (s (s zero)))))) = sum/s (s (s zero)) (s (s (s zero))) (s (s (s (s (s zero))))) (sum/s _ _ _ (sum/s _ _ _ (sum/z _))).
sum2 : sum (s (s (s zero))) (s (s (s zero))) (s (s (s (s (s (s zero)))))) = sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (sum/z _))).   %% comment
e : type.
zz : e. es : e -> e.
ev : e -> e -> type.
ev_z : ev zz zz.
ev/s : ev E V -> ev (es E) (es V).
code : type.
halt : code.   %% comment
push : e -> code -> code.
cat : code -> code -> code -> type. apn : cat halt C C. cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : {a : e} {b : e} ev a b -> code -> type.
comp_z : cc _ _ ev_z (push zz halt).
ccs : cat C1 (push zz halt) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.
op1 : e -> e.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
cc/op1 : cat C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C. run : ev (es zz) (es zz) = ev/s ev_z.
mark : peano -> type.
mk : {x : peano} mark x.
holds : {m} mark m -> type.
ok1 : holds _ (mk (s (s zero))).
