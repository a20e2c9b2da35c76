%% random signature, 14 declarations
num : type.
zero : num.
ns : num -> num.
str : cotype.
scons : num -> str -> str.
ones : str = scons (ns zero) ones2.
ones2 : str = ones.   %% comment
evens : str = st.
st : str = scons (ns zero) (scons (ns (ns zero)) evens).
b : str = b2.   %% comment
b2 : str = scons (ns (ns zero)) ones3. ones3 : str = b.

tl : str -> str = [x] scons zero x.
hh : str = tl hh.
