num : type.
zero : num.   %% comment
suc : num -> num.
one : num = suc (suc (suc zero)).
two : num = one.
m : num = suc (suc (suc zero)). inc : num -> num = [x] suc (suc (suc x)).
add : num -> num = [b] suc (suc (suc b)).
colist : cotype.

scons : num -> colist -> colist.
ones : colist = scons zero (scons (suc (suc zero)) ones).
st : colist = scons zero st.   %% comment
