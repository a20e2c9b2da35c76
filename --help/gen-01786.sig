%% random signature, 20 declarations
nat : type.
z : nat.
s : nat -> nat.
plus2 : nat -> nat = [y] s (s (s y)).
list : nat -> type.
nil : list z.
cons : nat -> list N -> list (s N).
w : list (s z) = cons z nil.
w2 : list (s (s z)) = cons (s (s z)) (cons (s z) nil).
grow : {n : nat} list n -> list (s n) = [n] [v] cons (s (s z)) v.
pushed : list (s z) = grow z nil.
colist : cotype.
cons2 : nat -> colist -> colist.
a : colist = cons2 (s z) a. ones : colist = a2.   %% comment
a2 : colist = cons2 (s z) ones.
iter : nat -> colist = [x] cons2 x (iter (s x)). from0 : colist = iter z.
wrap : colist -> colist = [b] cons2 z b.
h : colist = wrap h. 