num : type.
o : num.
ns : num -> num.
f : num -> num -> num = [b] [x] ns b o.   %% comment
def : num -> num = [y] f o o.
