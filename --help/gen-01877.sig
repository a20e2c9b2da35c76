peano : type. o : peano.
suc : peano -> peano.

seq : cotype. scons : peano -> seq -> seq.

st : seq = scons (suc o) (scons (suc (suc o)) ones).   %% comment
ones : seq = scons (suc o) st.
wrap : seq -> seq = [a] scons o a.
loop : seq = wrap loop.
tm : type.
fn : (tm -> tm) -> tm. at : tm -> tm -> tm.
sz : tm -> peano -> type. sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1). sz/l : ({y : tm} sz y (suc o) -> sz (F y) N) -> sz (fn F) (suc N). d : sz (fn ([v] v)) (suc (suc o)) = sz/l ([v] [h] h).
ex : sz (fn ([y] at y y)) (suc (suc (suc o))) = sz/l ([y] [h] sz/ap h h).
idt : tm = fn ([v] at (fn ([q] q)) v).
sz1 : sz idt (suc (suc (suc (suc o)))) = sz/l ([v] [h] sz/ap (sz/l ([q] [g] g)) h).   %% comment
