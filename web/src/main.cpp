int main() { return 0; }
extern "C" int hc11_pump() { return 0; }
