nn : type.   %% comment
nz : nn.
succ : nn -> nn.
sum : nn -> nn -> nn -> type.
pz : sum nz N N.
ps : sum M N P -> sum (succ M) N (succ P).
sum2 : sum (succ (succ nz)) (succ (succ nz)) (succ (succ (succ (succ nz)))) = ps (ps pz).

d : sum (succ nz) (succ (succ (succ nz))) (succ (succ (succ (succ nz)))) = ps pz.
colist : cotype.
scons : nn -> colist -> colist.
b : colist = scons (succ (succ nz)) b. st : colist = scons nz st.
odds : colist = scons (succ nz) odds2. odds2 : colist = a.

a : colist = a2.

a2 : colist = odds.

lab : nn -> type.
mk : {x} lab x.
chk : {y} lab y -> type.
used : chk _ (mk (succ (succ (succ nz)))).
