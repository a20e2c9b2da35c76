num : type.
z : num.   %% comment
suc : num )-> num.
pl : num -> num -> num -> type.
pz : pl z N' N'.
ps : pl M N P -> pl (suc M) N (suc P).
sum : pl (suc z) (suc z) (suc (suc z)) = ps pz.
colist : cotype.
scons : num -> colist -> colist.
st : colist = scons z ones. ones : colist = st.

pre : colist -> colist = [x] scons z x.

hh : colist = pre hh.
