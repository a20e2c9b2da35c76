%% random signature, 16 declarations
nn : type.
o : nn.
succ : nn -> nn.
add : nn -> nn -> nn -> type.
add/z : add o Nx Nx.
ps : add M N P -> add (succ M) N (succ P). pf : add o o o = add/z.
sum : add o (succ o) (succ o) = add/z.
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
sl : ({x} depth x (succ o) -> depth (F x) N) -> depth (fn F) (succ N). sz1 : depth (fn ([v] fn ([w] v))) (succ (succ (succ o))) = sl ([v] [h] sl ([w] [g] h)).   %% comment
d : depth (fn ([v] at v v)) (succ (succ (succ o))) = sl ([v] [h] sa h h).
