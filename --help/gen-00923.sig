num : type.
z : num.
succ : num -> num.
three : num = succ (succ (succ z)).
two : num = z. colist : cotype.
cons : num -> colist -> colist.
zeros : colist = cons two zeros.
inf : num = succ inf.
