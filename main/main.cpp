// Program entry. The windows are not built yet; the program starts and ends.
int main() { return 0; }
