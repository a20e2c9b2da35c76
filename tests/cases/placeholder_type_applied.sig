%% An omitted type cannot be applied to arguments.
nat : type.
z : nat.
c : _ z.
