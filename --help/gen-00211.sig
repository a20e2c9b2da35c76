num : type.
zero : num. ns : num -> num.
three : num = ns (ns (ns zero)).
m : num = ns (ns zero) one : num = ns (ns zero).
add : num -> num = [v] ns (ns (ns v)).
add2 : num -> num -> num -> type.
pz : add2 zero N N.   %% comment
add2/s : add2 M N P -> add2 (ns M) N (ns P).
pf : add2 (add zero) (ns zero) (ns (ns one)) = add2/s (add2/s (add2/s pz)).
der : add2 zero (ns (ns zero)) (ns (ns zero)) = pz.
d : add2 (ns (ns (ns zero))) (ns zero) (ns (ns m)) = add2/s (add2/s (add2/s pz)) zero.
lab : num -> type.
lbl : {x : num} lab x.
chk : {y} lab y -> type. used : chk _ (lbl (ns (ns zero))).
