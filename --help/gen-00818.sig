nn : type.   %% comment
z : nn.
s : nn -> nn.
add : nn -> nn -> nn -> type.
add/z : {n : nn} add z n n.
ps : {m : nn} {n : nn} {p : nn} add m n p -> add (s m) n (s p).
sum : add (s (s (s z))) (s (s z)) (s (s (s (s (s z))))) = ps _ _ _ (ps (s z) (s (s z)) (s (s (s z))) (ps _ _ _ (add/z _))).   %% comment
sum2 : add (s (s (s z))) z (s (s (s z))) = ps (s (s z)) z (s (s z)) (ps _ _ _ (ps _ _ _ (add/z _))).

der : add (s (s z)) (s (s (s z))) (s (s (s (s (s z))))) = ps _ _ _ (ps _ _ _ (add/z _)).
