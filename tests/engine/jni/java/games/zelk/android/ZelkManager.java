package games.zelk.android;

import games.zelk.freecell.PluginMessages;

/** A stand-in of the publisher's plug-in: counts the calls the game makes and fails on demand. */
public class ZelkManager {
    public static int created;
    public static int localeCalls;
    public static int interstitials;
    public static boolean failConstructor;
    public static boolean failLocale;
    public static boolean failInterstitial;

    public ZelkManager() {
        if (failConstructor) throw new IllegalStateException("plug-in not configured");
        created++;
    }

    public static String getLocale() {
        localeCalls++;
        if (failLocale) throw new SecurityException("locale not allowed");
        return "el_GR";
    }

    public void ShowInterstitial() {
        if (failInterstitial) throw new IllegalStateException("no advert loaded");
        interstitials++;
    }

    /** Both messages, sent from a thread of the plug-in's own as the real one does. */
    public static void sendBothFromAnotherThread() throws InterruptedException {
        Thread sender = new Thread(() -> {
            PluginMessages.send("ZelkManager", "ShowGDPRConsent", "{\"gdpr\":true}");
            PluginMessages.send("AdManager", "OnInterstitialLoaded", "interstitial ready");
        });
        sender.start();
        sender.join();
    }

    public static void reset() {
        created = localeCalls = interstitials = 0;
        failConstructor = failLocale = failInterstitial = false;
    }
}
