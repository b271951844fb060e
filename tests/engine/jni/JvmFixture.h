#pragma once
// One JVM for the whole test program (a process can start only one), with the test classes on
// its class path, and the log captured.
#include <jni.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

class JvmFixture : public ::testing::Test {
protected:
    static JavaVM* Vm();
    static JNIEnv* Env();

    void SetUp() override;
    void TearDown() override;

    // Static fields and methods of a test class.
    static int StaticInt(const char* className, const char* field);
    static void SetStaticBool(const char* className, const char* field, bool value);
    static void CallStatic(const char* className, const char* method);

    std::vector<std::string> errors;
};
