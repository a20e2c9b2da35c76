%% More arguments than Pi binders: the context lines of each judgement, then the declaration.
nat : type.
z : nat.
c : nat z.
