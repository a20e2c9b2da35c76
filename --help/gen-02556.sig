%% random signature, 10 declarations
nn : type.
zero : nn.   %% comment
suc : nn -> nn.
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> nn -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1). size/lam : ({y : tm} size y (suc zero) -> size (F y) N) -> size (abs F) (suc N).
sz1 : size (abs ([y] y)) (suc (suc zero)) = size/lam ([y] [h] h). 