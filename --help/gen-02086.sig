nat : type.
zero : nat.   %% comment
ns : nat -> nat.
pl : nat -> nat -> nat -> type.
pl/z : pl zero N N.
pl/s : pl M N P -> pl (ns M) N (ns P).
d : pl (ns (ns (ns zero))) zero (ns (ns (ns zero))) = pl/s (pl/s (pl/s pl/z)).   %% comment
pf : pl (ns (ns (ns zero))) (ns (ns zero)) (ns (ns (ns (ns (ns zero))))) = pl/s (pl/s (pl/s pl/z)). mark : nat -> type.
lbl : {x : nat} mark x.
use : {m} mark m -> type. hd : use _ (lbl zero).
unsolved : mark _.
impl : nat -> type. wd : impl N = wd.
