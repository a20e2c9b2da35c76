num : type.
z : num.
succ : num -> num.
three : num = succ (succ (succ (succ z))).
three2 : num = succ z.
stream : cotype.
sc : num -> stream -> stream.
ones : stream = sc (succ three2) st.
st : stream = ones.
term : type.

abs : (term -> term) -> term.
apply : term -> term -> term. size : term -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
size/lam : ({y} size y (succ z) -> size (F y) N) -> size (abs F) (succ N). ex : size (abs ([y] y)) (succ (succ three2)) = size/lam ([y] [k] k).
lab : num -> type.

lbl : {x} lab x.
holds : {m} lab m -> type.
ok1 : holds _ (lbl z).
