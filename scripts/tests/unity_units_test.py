#!/usr/bin/env python3
"""Checks that scripts/unity-or-apart never lets one source change what
another means when it compiles them as one unit."""
import os
import subprocess
import sys
import tempfile
import unittest
from importlib.machinery import SourceFileLoader

HERE = os.path.dirname(os.path.abspath(__file__))
LAUNCHER = os.path.join(HERE, "..", "unity-or-apart")
unity = SourceFileLoader("unity_or_apart", LAUNCHER).load_module()


class Units(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def plan(self, *sources):
        paths = [self.write("s%d.cpp" % k, text) for k, text in enumerate(sources)]
        return [[os.path.basename(p) for p in unit] for unit in unity.units(paths)]

    def test_which_sources_share_a_unit(self):
        cases = [
            ("no shared names", ["int A() { return 1; }", "int B() { return 2; }"], [["s0.cpp", "s1.cpp"]]),
            ("two helpers of one name",
             ["namespace { int F(double) { return 1; } }", "namespace { int F(float) { return 2; } } int G() { return F(1.0); }"],
             [["s0.cpp"], ["s1.cpp"]]),
            ("a static helper named like a call elsewhere",
             ["static int Pick(int x) { return x; }", "#include <cmath>\nint G() { return Pick(2.5); }"],
             [["s0.cpp"], ["s1.cpp"]]),
            ("a helper's name only in another's comment or text",
             ["namespace { int F() { return 1; } }", "// F\nconst char* G() { return \"F\"; }"],
             [["s0.cpp", "s1.cpp"]]),
            ("the same namespace alias", ["namespace fs = std::filesystem; fs::path a;", "namespace fs = std::filesystem; fs::path b;"],
             [["s0.cpp", "s1.cpp"]]),
            ("a using-declaration another source lacks",
             ["using basMath::kNS; int a = kNS;", "namespace other { int b = kNS; }"], [["s0.cpp"], ["s1.cpp"]]),
            ("a using-declaration's name that another qualifies",
             ["using basMath::kNS; int a = kNS;", "int b = basMath::kNS;"], [["s0.cpp", "s1.cpp"]]),
            ("a using-declaration inside a namespace reaches the qualified names too",
             ["namespace kit { using basMath::kNS; }", "int b = other::kNS;"], [["s0.cpp"], ["s1.cpp"]]),
            ("a helper named like another's member or a name of another namespace",
             ["namespace { int Text() { return 1; } }",
              "int G(R& r, R* p) { return r.Text() + p->Text() + forms::Text() + Box<int>::Text(); }"],
             [["s0.cpp", "s1.cpp"]]),
            ("a helper named through its own namespace or an alias of it",
             ["namespace a { namespace { int F() { return 1; } } }", "int G() { return a::F(); }",
              "namespace al = a; int K() { return al::F(); }"],
             [["s0.cpp"], ["s1.cpp", "s2.cpp"]]),
            ("a helper named through the global namespace",
             ["namespace { int F() { return 1; } }", "int H() { return ::F(); }"], [["s0.cpp"], ["s1.cpp"]]),
            ("a member template's name is looked up where the expression stands too",
             ["namespace { template <class T> int F() { return 1; } }", "int G(R& r) { return r.F<int>(); }"],
             [["s0.cpp"], ["s1.cpp"]]),
            ("an assertion and an unnamed enum declare no names",
             ["namespace { static_assert(sizeof(int) == 4); enum : int { kA = 1 }; enum { kB }; }",
              "int G() { static_assert(true); return sizeof(int); }"],
             [["s0.cpp", "s1.cpp"]]),
            ("a constant made by a cast declares the constant, not the cast's type",
             ["namespace { constexpr int32_t kA = static_cast<int32_t>(1); }", "int32_t B();"],
             [["s0.cpp", "s1.cpp"]]),
            ("a helper behind an attribute is still a helper",
             ["namespace { [[noreturn]] void Fail() { throw 1; } }", "void Fail(int); void G() { Fail(2); }"],
             [["s0.cpp"], ["s1.cpp"]]),
            ("a function object's name, not its signature's types",
             ["namespace { std::function<int(int)> Twice = nullptr; }", "int U(int); int Twice(int);"],
             [["s0.cpp"], ["s1.cpp"]]),
            ("a template's parameter is not a name of its own",
             ["namespace { template <class T, class U = std::less<T>> T Max(T a) { return a; } }",
              "template <typename T> struct Box { T v; }; int T2 = sizeof(Box<int>);"],
             [["s0.cpp", "s1.cpp"]]),
            ("a class template in an unnamed namespace is its own",
             ["namespace { template <class T> struct Cell { T v; }; }", "struct Cell; int U(Cell*);"],
             [["s0.cpp"], ["s1.cpp"]]),
            ("a using-directive goes last, one per unit",
             ["using namespace one; int A();", "int B();", "using namespace two; int C();", "int D();"],
             [["s1.cpp", "s3.cpp", "s0.cpp"], ["s2.cpp"]]),
            ("a macro that stays defined goes last",
             ["#define TWICE(x) (2 * (x))\nint A();", "int B();"], [["s1.cpp", "s0.cpp"]]),
        ]
        for what, sources, expected in cases:
            with self.subTest(what):
                self.assertEqual(self.plan(*sources), expected)

    def test_test_sources_that_clash_go_apart_only_as_far_as_they_must(self):
        cases = [
            ("cases of their own", ["TEST(A, One) {}", "TEST(B, Two) {}", "TEST_F(C, Three) {}"],
             [["s0.cpp", "s1.cpp", "s2.cpp"]]),
            ("two fixtures of one name, a third source beside the first",
             ["namespace { struct Fx { int v = 1; }; } TEST(A, One) {}",
              "namespace { struct Fx { int v = 2; }; } TEST(B, Two) {}", "TEST(C, Three) {}"],
             [["s0.cpp", "s2.cpp"], ["s1.cpp"]]),
            ("an alias two sources give differently",
             ["namespace core = one; TEST(A, One) {}", "namespace core = two; TEST(B, Two) {}"],
             [["s0.cpp"], ["s1.cpp"]]),
        ]
        for what, sources, expected in cases:
            with self.subTest(what):
                paths = [self.write("s%d.cpp" % k, text) for k, text in enumerate(sources)]
                self.assertEqual([[os.path.basename(p) for p in u] for u in unity.test_units(paths)], expected)

    def test_a_name_defined_twice_in_one_namespace_is_a_certain_clash(self):
        cases = [
            ("one fixture name in unnamed namespaces",
             "namespace { struct Fx { int v = 1; }; }", "namespace { struct Fx { int v = 2; }; }", True),
            ("one constant", "namespace { constexpr double kNo = -1; }", "namespace { constexpr double kNo = -1; }", True),
            ("one function of the same declaration",
             "namespace { int F(double v) { return 1; } }", "namespace { int F(double v) { return 2; } }", True),
            ("static functions of the same declaration",
             "static int F(int v) { return v; }", "static int F(int v) { return -v; }", True),
            ("overloads of one name", "namespace { int F(double) { return 1; } }",
             "namespace { int F(float) { return 2; } }", False),
            ("one fixture name in namespaces of their own",
             "namespace { namespace a { namespace { struct Fx {}; } } }",
             "namespace { namespace b { namespace { struct Fx {}; } } }", False),
            ("declarations only", "namespace { struct Fx; int F(int); }", "namespace { struct Fx; int F(int); }", False),
            ("the test framework's macros", "namespace { TEST(A, One) {} }", "namespace { TEST(B, Two) {} }", False),
            ("a function object and a function of one name",
             "namespace { std::function<int(int)> Twice = nullptr; }", "namespace { int Twice(int v) { return v; } }", False),
        ]
        for what, a, b, expected in cases:
            with self.subTest(what):
                sa, sb = unity.scan(self.write("a.cpp", a)), unity.scan(self.write("b.cpp", b))
                self.assertEqual(unity.certain_clash(sa, sb), expected)
                self.assertEqual(unity.certain_clash(sb, sa), expected)

    def test_names_in_a_namespace_of_their_own_do_not_part_test_sources(self):
        sources = [
            "namespace { namespace a { namespace fs = one; namespace { struct Fx {}; } TEST(A, One) {} } }",
            "namespace { namespace b { namespace { struct Fx {}; } } } namespace fs = two; TEST(B, Two) { fs::x; }",
            "namespace { namespace c { namespace fs = three; TEST(C, Three) { fs::y; } } }",
        ]
        paths = [self.write("s%d.cpp" % k, text) for k, text in enumerate(sources)]
        self.assertEqual([[os.path.basename(p) for p in u] for u in unity.test_units(paths)],
                         [["s0.cpp", "s1.cpp", "s2.cpp"]])

    def test_a_certain_clash_skips_the_attempt_at_the_whole(self):
        tests = os.path.join(self.dir.name, "tests")
        os.mkdir(tests)
        log = os.path.join(self.dir.name, "compiled.txt")
        compiler = self.write("cc", "#!/bin/sh\nfor a; do case $a in *.cxx|*.cpp) echo \"$a\" >> '%s';; esac; done\n"
                                    "exec c++ \"$@\"\n" % log)
        os.chmod(compiler, 0o755)
        cases = [
            ("two fixtures of one name", "namespace { struct Fx { int v = %d; }; }\nint %s() { return Fx{}.v; }\n",
             ["a.cpp", "b.cpp"]),
            ("helpers of their own", "namespace { struct Fx%s { int v = %d; }; }\nint %s() { return Fx%s{}.v; }\n",
             ["unity_0_cxx.cxx"]),
        ]
        for what, text, compiled_as in cases:
            with self.subTest(what):
                srcs = []
                for name, v in (("a.cpp", 1), ("b.cpp", 2)):
                    path = os.path.join(tests, name)
                    f = name[0].upper()
                    with open(path, "w", encoding="utf-8") as out:
                        out.write(text % ((v, f) if text.count("%") == 2 else (f, v, f, f)))
                    srcs.append(path)
                if os.path.exists(log):
                    os.remove(log)
                obj = self.compile_unit(srcs, compiler)
                with open(log, encoding="utf-8") as f:
                    compiled = [os.path.basename(p) for p in f.read().split()]
                self.assertEqual(compiled, compiled_as)
                self.assertEqual(self.run_with(obj, "A", "B"), "1 2")

    def run_with(self, obj, *functions):
        decls = " ".join("int %s();" % f for f in functions)
        calls = ", ".join("%s()" % f for f in functions)
        main = self.write("main.cpp", "#include <cstdio>\n%s\nint main() { std::printf(\"%s\", %s); }\n" %
                          (decls, " ".join(["%d"] * len(functions)), calls))
        program = os.path.join(self.dir.name, "program")
        subprocess.run(["c++", main, obj, "-o", program], check=True)
        return subprocess.run([program], capture_output=True, text=True, check=True).stdout

    def compile_unit(self, sources, compiler="c++"):
        unit_dir = os.path.join(self.dir.name, "Unity")
        os.makedirs(unit_dir, exist_ok=True)
        unit = os.path.join(unit_dir, "unity_0_cxx.cxx")
        with open(unit, "w", encoding="utf-8") as f:
            f.write("".join('#include "%s"\n' % s for s in sources))
        obj = os.path.join(self.dir.name, "unit.o")
        subprocess.run([sys.executable, LAUNCHER, compiler, "-c", unit, "-o", obj], check=True)
        return obj

    def test_clashing_test_sources_still_build_with_their_own_helpers(self):
        tests = os.path.join(self.dir.name, "tests")
        os.mkdir(tests)
        srcs = []
        for name, v in (("a.cpp", 1), ("b.cpp", 2), ("c.cpp", 3)):
            path = os.path.join(tests, name)
            with open(path, "w", encoding="utf-8") as f:
                f.write("namespace { struct Fx { int v = %d; }; }\nint %s() { return Fx{}.v; }\n" % (v, name[0].upper()))
            srcs.append(path)
        obj = self.compile_unit(srcs)
        main = self.write("main.cpp", "#include <cstdio>\nint A(); int B(); int C();\n"
                                      "int main() { std::printf(\"%d %d %d\", A(), B(), C()); }\n")
        program = os.path.join(self.dir.name, "program")
        subprocess.run(["c++", main, obj, "-o", program], check=True)
        self.assertEqual(subprocess.run([program], capture_output=True, text=True, check=True).stdout, "1 2 3")

    def test_an_overload_of_another_source_is_not_taken(self):
        # Compiled as one, the second source's call would take the first's
        # F(double) and return 1.
        a = self.write("a.cpp", "namespace { int F(double) { return 1; } }\nint A() { return F(1.0); }\n")
        b = self.write("b.cpp", "namespace { int F(float) { return 2; } }\nint B() { return F(1.0); }\n")
        unit_dir = os.path.join(self.dir.name, "Unity")
        os.mkdir(unit_dir)
        unit = os.path.join(unit_dir, "unity_0_cxx.cxx")
        with open(unit, "w", encoding="utf-8") as f:
            f.write('#include "%s"\n#include "%s"\n' % (a, b))
        obj = os.path.join(self.dir.name, "unit.o")
        subprocess.run([sys.executable, LAUNCHER, "c++", "-c", unit, "-o", obj], check=True)
        main = self.write("main.cpp", "#include <cstdio>\nint A(); int B();\nint main() { std::printf(\"%d %d\", A(), B()); }\n")
        program = os.path.join(self.dir.name, "program")
        subprocess.run(["c++", main, obj, "-o", program], check=True)
        self.assertEqual(subprocess.run([program], capture_output=True, text=True, check=True).stdout, "1 2")


if __name__ == "__main__":
    unittest.main()
