num : type.
nz : num.
succ : num -> num.
eq : num -> num -> type.
rf : eq N N.
eq1 : eq nz nz = rf.
