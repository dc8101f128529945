package tidy.test;

// Stands in for the host activity: each static method notes its call, which the tests read back.
public class TestHost {
    public static String calls = "";

    public static void first() { calls += "first;"; }

    public static void second() { calls += "second;"; }

    public static void refuses() {
        calls += "refuses;";
        throw new IllegalStateException("host refused");
    }

    public static int counted() { return 1; }

    public static void takesNumber(int n) { calls += "takesNumber " + n + ";"; }

    public void notStatic() { calls += "notStatic;"; }
}
