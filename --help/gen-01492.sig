peano : type.
o : peano.   %% comment
ns : peano -> peano.
same : peano -> peano -> type.
rf : same N N.
q : same (ns (ns (ns o))) (ns (ns (ns o))) = rf.
pf : same (ns (ns o)) (ns (ns o)) = rf.
q2 : same (ns (ns (ns o))) (ns (ns (ns o))) = rf.
mark : peano -> type.
mk : {n : peano} mark n.
chk : {y} mark y -> type.
ok1 : chk _ (mk (ns (ns (ns o)))).
unsolved : mark _.
