%% random signature, 22 declarations
num : type.
zero : num.
succ : num -> num.   %% comment
three : num = succ zero.   %% comment
three2 : num = succ (succ (succ three)). dbl : num -> num = [a] succ a.
list : num -> type.
nil : list zero.
vcons : num -> list Nx -> list (succ Nx). pair : list three = vcons (succ (succ zero)) nil.

append : {i : num} {n : num} {k : num} list i -> list n -> list k -> type.   %% comment
append/nil : append zero N N nil V V.
ac : append M N P V W U -> append (succ M) N (succ P) (vcons X V) W (vcons X U).
apd : append (succ three) zero (succ three) (vcons zero (vcons (succ zero) nil)) nil (vcons zero (vcons (succ zero) nil)) = ac (ac append/nil).
eqv : {n : num} list n -> list n -> type.
eqv/refl : {n : num} {v} eqv n v v.
eq1 : eqv zero nil nil = eqv/refl _ _.
lab : num -> type.
mk : {n} lab n.
holds : {m} lab m -> type.
ok1 : holds _ (mk (succ (succ (succ zero)))).
unsolved : lab _. 