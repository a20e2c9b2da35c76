nat : type.
o : nat.
suc : nat -> nat.
colist : cotype.   %% comment
sc : nat -> colist -> colist.
odds : colist = odds2.
odds2 : colist = sc (suc (suc o)) (sc (suc (suc o)) odds3).
odds3 : colist = zeros. zeros : colist = sc (suc (suc o)) odds.
zeros2 : colist = a.
a : colist = odds4.
odds4 : colist = sc (suc (suc o)) zeros2.
st : colist = sc o st.
count : nat -> colist = [x] sc x (count (suc x)).
all : colist = count o.
term : type. lam : (term -> term) -> term.
apply : term -> term -> term.
a : colist = odds4.
sz : term -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sz/lam : ({y : term} sz y (suc o) -> sz (F y) N) -> sz (lam F) (suc N).
ex_t : term = lam ([v] lam ([w] v)). sz1 : sz ex_t (suc (suc (suc o))) = sz/lam ([v] [k] sz/lam ([w] [g] k)).
ex : sz (lam ([v] lam ([w] v))) (suc (suc (suc o))) = sz/lam ([v] [k] sz/lam ([w] [g] k)).
beta : term -> term -> type.
beta/b : beta (apply (lam F) E) (F E).
rd : beta (apply (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = beta/b.
bool : type.
red : nat -> bool.
node : bool.
color : type.

ff : color -> color. f : bool -> bool -> nat = [w] [y] node.   %% comment
h : nat -> bool = [x] red (f node node).
g : bool = node.
