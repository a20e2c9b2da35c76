num : type.
nz : num.
succ : num -> num.
k : num = succ (succ nz).
c : num = succ (succ nz).
str : cotype.
scons : num -> str -> str.
evens : str = scons nz evens.   %% comment
count : num -> str = [x] scons x (count (succ x)).
all : str = count k.
pre : str -> str = [a] scons nz a. hh : str = pre hh.
