%% A successful run prints every declaration but the last with a period.
nat : type. s : nat -> nat.
