// The share chooser and the view intent, built through JNI against stand-ins of Android's
// classes that keep what was put into them.
#include "engine/platform/jni/JniIntents.h"

#include <gmock/gmock.h>

#include "engine/platform/jni/JniEnv.h"
#include "tests/engine/jni/JvmFixture.h"

using ::testing::HasSubstr;

namespace {

class JniIntentsTest : public JvmFixture {
protected:
    void SetUp() override {
        JvmFixture::SetUp();
        // The field is static and the JVM is shared by the whole test program, so a true left by
        // the failure test would make the intents of later tests fail too.
        SetStaticBool("android/app/Activity", "failStart", false);
        JNIEnv* env = Env();
        jclass c = env->FindClass("android/app/Activity");
        activity = env->NewObject(c, env->GetMethodID(c, "<init>", "()V"));
        env->DeleteLocalRef(c);
    }
    void TearDown() override {
        Env()->DeleteLocalRef(activity);
        JvmFixture::TearDown();
    }
    // Asks the activity for its text form of the last intent started and returns it as a C++
    // string. The text nests: an intent carried as an extra appears in square brackets inside the
    // outer one.
    std::string Started() const {
        JNIEnv* env = Env();
        jclass c = env->GetObjectClass(activity);
        auto text = static_cast<jstring>(
            env->CallObjectMethod(activity, env->GetMethodID(c, "lastStartedText", "()Ljava/lang/String;")));
        env->DeleteLocalRef(c);
        // The characters are copied out while the local reference still holds the Java string;
        // after DeleteLocalRef it must not be used.
        std::string copy = engine::jni::ToString(env, text);
        env->DeleteLocalRef(text);
        return copy;
    }
    jobject activity = nullptr;
};

TEST_F(JniIntentsTest, ShareRequestsBecomeAChooserOverASendIntent) {
    struct Case {
        engine::ShareSheet::Request request;
        std::string started;
    };
    const std::string send = "android.intent.action.SEND type=text/plain";
    // The request's text and address are joined by a line break into the one TEXT extra. The
    // subject is used twice, as SUBJECT of the inner send intent and as TITLE of the chooser.
    const Case cases[] = {
        {{"I won!", "https://example.org/fc", "FreeCell", ""},
         "android.intent.action.CHOOSER android.intent.extra.INTENT=[" + send +
             " android.intent.extra.TEXT=[I won!\nhttps://example.org/fc] android.intent.extra.SUBJECT=[FreeCell]]"
             " android.intent.extra.TITLE=[FreeCell]"},
        // No subject: none in the intent, and the chooser has no title.
        {{"I won!", "https://example.org/fc", "", ""},
         "android.intent.action.CHOOSER android.intent.extra.INTENT=[" + send +
             " android.intent.extra.TEXT=[I won!\nhttps://example.org/fc]]"},
        // A picture goes as the app's content address, readable by the app chosen; the type
        // stays plain text.
        {{"Look", "https://example.org", "Table", "/data/files/data/shot.png"},
         "android.intent.action.CHOOSER flags=1 clip=content://games.zelk.freecell.files/data/shot.png "
         "android.intent.extra.INTENT=[android.intent.action.SEND type=text/plain flags=1 "
         "clip=content://games.zelk.freecell.files/data/shot.png "
         "android.intent.extra.STREAM=[content://games.zelk.freecell.files/data/shot.png] "
         "android.intent.extra.TEXT=[Look\nhttps://example.org] android.intent.extra.SUBJECT=[Table]] "
         "android.intent.extra.TITLE=[Table]"},
    };
    for (const Case& c : cases) {
        // The same activity serves all the cases, so its text is compared right after each start,
        // before the next chooser replaces it.
        EXPECT_TRUE(engine::jni::StartShareChooser(Env(), activity, c.request));
        EXPECT_EQ(Started(), c.started);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(JniIntentsTest, AnAddressIsViewed) {
    // The address reaches the intent unchanged: %20 is neither decoded nor escaped a second time.
    EXPECT_TRUE(engine::jni::StartViewIntent(Env(), activity, "mailto:team@example.org?subject=Hi%20there"));
    EXPECT_EQ(Started(), "android.intent.action.VIEW data=mailto:team@example.org?subject=Hi%20there");
}

TEST_F(JniIntentsTest, AnActivityThatCannotStartTheIntentIsALoggedFailure) {
    SetStaticBool("android/app/Activity", "failStart", true);
    EXPECT_FALSE(engine::jni::StartViewIntent(Env(), activity, "https://example.org"));
    EXPECT_FALSE(engine::jni::StartShareChooser(Env(), activity, {"a", "b", "", ""}));
    // One line for each refused start, view first and chooser second. ASSERT stops the test on
    // another count, so errors[0] is not read from an empty list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("ActivityNotFoundException"));
}

}  // namespace
