// The source of the precompiled Qt headers the test programs share
// (du_test_pch in tests/support/CMakeLists.txt): nothing of its own.
