%% random signature, 32 declarations
nat : type.
zero : nat.
ns : nat -> nat.
colist : cotype. scons : nat -> colist -> colist.
odds : colist = st.
st : colist = scons zero (scons (ns zero) odds2).
odds2 : colist = evens.
evens : colist = odds.
a : colist = scons (ns zero) odds3.
odds3 : colist = a.
odds4 : colist = evens2.
evens2 : colist = scons (ns (ns zero)) odds4.
iter : nat -> colist = [m] scons m (iter (ns m)).
from0 : colist = iter zero.
pre : colist -> colist = [w] scons zero w.
h : colist = pre h.
tm : type.   %% comment
lam : (tm -> tm) -> tm. apply : tm -> tm -> tm. sz : tm -> nat -> type.   %% comment
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1).   %% comment
sz/lam : ({x : tm} sz x (ns zero) -> sz (F x) N) -> sz (lam F) (ns N).
sz1 : sz (lam ([y] lam ([w] y))) (ns (ns (ns (ns zero)))) = sz/lam ([y] [k] sz/lam ([w] [g] k)).
ex_t : tm = lam ([y] lam ([w] y)).
d : sz ex_t (ns (ns (ns zero))) = sz/lam ([y] [k] sz/lam ([w] [g] k)).
term1 : tm = lam ([y] y).
d2 : sz term1 (ns (ns zero)) = sz/lam ([y] [k] k). mark : nat -> type.
lbl : {n : nat} mark n.
chk : {y} mark y -> type.
ok1 : chk _ (lbl (ns (ns zero))).   %% comment
