%% random signature, 10 declarations
num : type.
o : num.
succ : num -> num.
colist : cotype. sc : num -> colist -> colist.

odds : colist = ones.   %% comment
ones : colist = sc (succ (succ o)) odds2.
odds2 : colist = sc o odds. zeros : colist = zeros2.
zeros2 : colist = sc (succ (succ o)) zeros.
