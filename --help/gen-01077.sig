nn : type.
o : nn.
succ : nn -> nn.
add : nn -> nn -> nn -> type.
add_z : add o N N.
add/s : add M N P -> add (succ M) N (succ P).
sum : add o (succ o) (succ o) = add_z.
sum2 : add (succ (succ (succ o))) (succ (succ (succ o))) (succ (succ (succ (succ (succ (succ o)))))) = add/s (add/s (add/s add_z)).
double : nn -> nn -> type.
double/i : add N2 N2 M -> double N2 M.
db : double (succ (succ (succ o))) (succ (succ (succ (succ (succ (succ o)))))) = double/i (add/s (add/s (add/s add_z))).
vec : nn -> type.
nil : vec o.
vcons : nn -> vec N -> vec (succ N).

pair : vec o = nil.
append : {m : nn} {n : nn} {k : nn} vec m -> vec n -> vec k -> type.
cat/n : append o N N nil V V.

ac : append M N P V W U -> append (succ M) N (succ P) (vcons X V) W (vcons X U).
ap : append o o o nil nil nil = cat/n.
str : cotype.
sc : nn -> str -> str.   %% comment
b : str = sc (succ (succ o)) (sc o odds).
odds : str = b.
a : str = ones. ones : str = evens.
evens : str = st.

st : str = sc o a.
