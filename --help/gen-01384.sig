num : type. z : num.
suc : num -> num.
m : num = suc (suc z).
two : num = suc (suc z).
k : num = suc (suc (suc (suc z))).
plus : num -> num -> num -> type.
plus/z : plus z Nx Nx.   %% comment
ps : plus M N P -> plus (suc M) N (suc P).
sum : plus z (suc (suc z)) m = plus/z.
one+one : plus (suc z) z (suc z) = ps plus/z.
seq : cotype.   %% comment
sc : num -> seq -> seq.   %% comment
ones : seq = sc (suc z) (sc (suc z) odds). odds : seq = ones.
ones2 : seq = b.   %% comment
b : seq = zeros.
zeros : seq = st.
st : seq = sc z ones2.
st2 : seq = evens.
evens : seq = sc z (sc z st2).
wrap : seq -> seq = [w] sc z w.
hh : seq = wrap hh. inf : num = suc inf.
lab : num -> type.
lbl : {n : num} lab n.
chk : {y} lab y -> type.
used : chk _ (lbl (suc z)).
