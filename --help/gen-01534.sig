%% random signature, 11 declarations
num : type.
nz : num.
suc : num -> num.
two : num = suc nz. term : type.   %% comment
fn : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
sl : ({y} depth y (suc nz) -> depth (F y) N) -> depth (fn F) (suc N). d : depth (fn ([v] fn ([w] v))) (suc (suc (suc nz))) = sl ([v] [h] sl ([w] [g] h)).
