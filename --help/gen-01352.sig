%% random signature, 8 declarations
peano : type. o : peano. ns : peano -> peano.
add : peano -> peano -> peano -> type.
add/z : {n} add o n n.
add/s : {m : peano} {n : peano} {p : peano} add m n p -> add (ns m) unknownname (ns p).
sum : add (ns (ns (ns o))) o (ns (ns (ns o))) = add/s _ _ _ (add/s _ _ _ (add/s _ _ _ (add/z o))).
der : add (ns o) (ns (ns (ns o))) (ns (ns (ns (ns o)))) = add/s _ _ _ (add/z (ns (ns (ns o)))).
