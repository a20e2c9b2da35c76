num : type.
z : num.
ns : num -> num.
colist :: cotype.
cons : num -> colist -> colist.
st : colist = cons z ones. ones : colist = cons z st.
ones2 : colist = cons (ns (ns z)) ones2.
up : num -> colist = [n] cons n (up (ns n)).
tl : colist -> colist = [y] cons z y.
hh : colist = tl hh.
omega : num = ns omega.
