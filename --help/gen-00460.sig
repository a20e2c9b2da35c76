%% random signature, 17 declarations
num : type.
zero : num.
ns : num -> num.
inc : num -> num = [b] ns (ns b).

list : num -> type. vn : list zero.
cons : {m} num -> list m -> list (ns m).

xs : list (ns zero) = cons _ zero vn.   %% comment
w : list (inc zero) = cons (ns zero) zero (cons _ (ns zero) vn).

append : {i : num} {n : num} {p : num} list i -> list n -> list p -> type.
an : append zero N N vn V V.
ac : append M N P V W U -> append (ns M) N (ns P) (cons _ X V) W (cons _ X U).
apd : append _ _ _ (cons _ (ns (ns zero)) (cons _ (ns zero) vn)) vn (cons _ (ns (ns zero)) (cons _ (ns zero) vn)) = ac (ac an). mark : num -> type.   %% comment
mk : {n} mark n.
chk : {y} mark y -> type.
ok1 : chk _ (mk zero).
