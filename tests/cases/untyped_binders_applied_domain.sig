%% Untyped binders with one among them at a family applied to another: the solutions over
%% it are made as they are solved, and the failure at the end shows them all.
nat : type.
vec : nat -> type.
P : nat -> type.
R : {n : nat} vec n -> type.
c : {x1} P x1 -> {v} R x1 v -> {x2} P x2 -> {x3} P x3 -> {x4} P x4 -> {x5} P x5 -> {x6} P x6 -> {x7} P x7 -> {x8} P x8 -> {x9} P x9 -> {x10} P x10 -> {x11} P x11 -> {x12} P x12 -> {x13} P x13 -> {x14} P x14 -> {x15} P x15 -> {x16} P x16 -> {x17} P x17 -> {x18} P x18 -> P c.
