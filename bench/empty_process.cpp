// The least a process costs: started, linked as clinic-sim is, and ended at
// once. The playthrough benchmark's start-up floor.
int main() { return 0; }
