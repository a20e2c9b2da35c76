num : type. o : num.   %% comment
succ : num -> num.
tag : num -> type.   %% comment
lbl : {n : num} tag n. holds : {m} tag m -> type.
used : holds _ (lbl o).
f : num = succ o. 