package tidy.jvm;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import org.tidyrooms.game.AppActivity;

// Drives the game library from a JVM the way an activity does: loads libtidyrooms.so, calls
// both callbacks before any launch, launches, plays the Kids room to completion by touch (the
// end-to-end scenario's points, turned into view pixels), presses back to the title, and checks
// the log and the host calls Java received. Arguments: the Kids room scenario, the asset folder
// and an empty work folder. Exit status 0 when every check holds.
public final class KidsRoomByTouch {
    // A view 1.25 times the canvas, so canvas points and view pixels differ.
    static final int WIDTH = 1280, HEIGHT = 960;
    static final double STEP = 1.0f / 60;  // the game's fixed step, as the engine adds it up
    static final String ROOM_DONE = "shot kids_room_complete.png";

    static final List<String> failures = new ArrayList<>();
    static double clock = 0;

    static void check(boolean ok, String what) {
        System.out.println((ok ? "ok: " : "FAILED: ") + what);
        if (!ok) failures.add(what);
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            if (!AppActivity.nativeFrame()) throw new IllegalStateException("the game ended");
            clock += STEP;
        }
    }

    static void seconds(double s) { frames((int) Math.round(s * 60)); }

    static float viewX(double canvasX) { return (float) (canvasX * WIDTH / 1024); }

    static float viewY(double canvasY) { return (float) ((768 - canvasY) * HEIGHT / 768); }

    // A tap: the finger down in one frame, up in the next, as the scenarios tap.
    static void tap(double x, double y) {
        AppActivity.nativeTouchDown(0, viewX(x), viewY(y));
        frames(1);
        AppActivity.nativeTouchUp(0, viewX(x), viewY(y));
        frames(1);
    }

    // The scenario's commands up to the room's completion, run as the desktop runner's script
    // player runs them: each frame takes commands until a wait that has not yet passed.
    static final class Scenario {
        final List<String[]> steps = new ArrayList<>();
        int next = 0;
        boolean waiting = false;
        double waitUntil = 0;

        Scenario(Path file) throws IOException {
            for (String raw : Files.readAllLines(file)) {
                String line = raw.trim();
                if (line.equals(ROOM_DONE)) return;
                if (line.isEmpty() || line.startsWith("#")) continue;
                String[] w = line.split("\\s+");
                switch (w[0]) {
                    case "tap":
                        steps.add(new String[] {"down", w[1], w[2]});
                        steps.add(new String[] {"frame"});
                        steps.add(new String[] {"up", w[1], w[2]});
                        break;
                    case "wait": case "down": case "move": case "up": case "shot":
                        steps.add(w);
                        break;
                    default:
                        throw new IOException("unexpected scenario line: " + line);
                }
            }
            throw new IOException("the scenario has no line \"" + ROOM_DONE + "\"");
        }

        boolean finished() { return next >= steps.size(); }

        void runFrame() {
            while (next < steps.size()) {
                String[] s = steps.get(next);
                if (s[0].equals("frame")) {
                    ++next;
                    return;
                }
                if (s[0].equals("wait")) {
                    if (!waiting) {
                        waiting = true;
                        waitUntil = clock + Double.parseDouble(s[1]);
                    }
                    if (clock + 1e-6 < waitUntil) return;
                    waiting = false;
                    ++next;
                    continue;
                }
                ++next;
                if (s[0].equals("shot")) continue;  // pictures are the desktop runner's
                float x = viewX(Double.parseDouble(s[1])), y = viewY(Double.parseDouble(s[2]));
                if (s[0].equals("down")) AppActivity.nativeTouchDown(0, x, y);
                if (s[0].equals("move")) AppActivity.nativeTouchMove(0, x, y);
                if (s[0].equals("up")) AppActivity.nativeTouchUp(0, x, y);
            }
        }

        void play() {
            while (!finished()) {
                runFrame();
                frames(1);
            }
        }
    }

    static void deleteAll(Path dir) throws IOException {
        if (!Files.exists(dir)) return;
        try (var paths = Files.walk(dir)) {
            for (Path p : paths.sorted(java.util.Comparator.reverseOrder()).toList())
                Files.delete(p);
        }
    }

    static String calls() { return AppActivity.calls.toString(); }

    static int count(String text, String part) {
        int n = 0;
        for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + part.length()))
            ++n;
        return n;
    }

    static List<String> logLines(Path log) throws IOException {
        return Files.exists(log) ? Files.readAllLines(log) : new ArrayList<>();
    }

    public static void main(String[] args) throws Exception {
        Path scenario = Paths.get(args[0]);
        String assets = args[1];
        Path work = Paths.get(args[2]);
        Path data = work.resolve("data");
        Path log = work.resolve("game.log");
        Path settings = data.resolve("settings.txt");
        deleteAll(work);
        Files.createDirectories(work);

        System.loadLibrary("tidyrooms");
        check(AppActivity.nativeSetLogFile(log.toString()), "the log file opens");

        // Before any launch: the host's answers, a frame and a touch do nothing harmful.
        AppActivity.callScaleMyView(true);
        AppActivity.callSetRewardedVideoClosed(true);
        check(!AppActivity.nativeFrame(), "no frame runs before the game is created");
        AppActivity.nativeTouchDown(0, 10, 10);
        AppActivity.nativeBackKey();
        check(calls().isEmpty(), "no host call before launch");

        // A launch without a seed takes the clock's; the next launch in the same process (an
        // activity created again) starts afresh.
        check(AppActivity.nativeCreated(WIDTH, HEIGHT, data.toString(), assets),
              "the game launches without a seed");
        frames(10);
        AppActivity.nativeDestroyed();
        check(!AppActivity.nativeFrame(), "no frame runs after the game is destroyed");
        List<String> lines = logLines(log);
        List<String> seeds = new ArrayList<>();
        for (String l : lines)
            if (l.startsWith("random seed ")) seeds.add(l.substring("random seed ".length()));
        // The clock's seed is the time in nanoseconds: never the fixed seed of replays.
        check(seeds.size() == 1 && !seeds.get(0).equals("1"), "the first launch seeds from the clock");
        check(!Files.exists(settings) || !Files.readString(settings).contains("isVideoClosed"),
              "the answer before launch stored nothing");
        AppActivity.calls.setLength(0);

        // A launch that cannot start says why and leaves no game behind.
        check(!AppActivity.nativeCreated(0, 0, data.toString(), assets), "a view of no size fails");
        check(!AppActivity.nativeCreated(WIDTH, HEIGHT, null, assets),
              "a launch without a writable folder fails");
        check(!AppActivity.nativeFrame(), "no frame runs after a failed launch");

        AppActivity.nativeSetSeed(1);
        AppActivity.nativeSetFixedStep(true);
        check(AppActivity.nativeCreated(WIDTH, HEIGHT, data.toString(), assets),
              "the game launches with seed 1");
        seconds(2.5);

        // The title's more-games button (its layer squeezed to 0.8 about x = 512): the first
        // openURL throws in Java, which the game logs and lives through; the second goes through.
        AppActivity.openUrlFailures = 1;
        tap(519.2, 74);
        seconds(1);
        tap(519.2, 74);
        seconds(1);
        check(count(calls(), "openURL;") == 2, "both more-games taps reach openURL");
        // The share button: the picture is saved, then openShare.
        tap(439.2, 74);
        seconds(1);
        check(calls().contains("openShare;"), "share reaches openShare");
        check(Files.size(data.resolve("imageNameToSave.png")) > 0, "the share picture is saved");

        // Play, the Kids room's tile, and the room to completion.
        clock = 0;
        Scenario room = new Scenario(scenario);
        room.play();
        seconds(3);
        // Back to the level screen, and back again to the title.
        AppActivity.nativeBackKey();
        seconds(2.5);
        AppActivity.nativeBackKey();
        seconds(2.5);

        // The host's answers from Java, on the title.
        AppActivity.callScaleMyView(true);
        seconds(1);
        // An answer from another thread (an ad service's callback) waits for the game's frame.
        Thread adService = new Thread(() -> AppActivity.callSetRewardedVideoClosed(true));
        adService.start();
        adService.join();
        check(!Files.readString(settings).contains("isVideoClosed"),
              "an answer from another thread waits for the game's thread");
        frames(1);
        check(Files.readString(settings).contains("b isVideoClosed 1"),
              "callSetRewardedVideoClosed(true) from Java stores isVideoClosed at the next frame");
        seconds(0.5);
        // Pause and resume, as the activity does around the lock screen.
        AppActivity.nativePause();
        frames(5);
        AppActivity.nativeResume();
        frames(5);
        AppActivity.nativeDestroyed();
        AppActivity.nativeSetLogFile("");

        lines = logLines(log);
        String all = String.join("\n", lines);
        check(count(all, "native entry: creating the game application") == 2,
              "the entry hook ran at each launch");
        check(lines.contains("random seed 1"), "the second launch takes the given seed");
        check(lines.contains("cannot start the game: the window size must be positive")
                  && lines.contains("cannot start the game: no writable folder"),
              "failed launches log their reason");
        check(count(all, "ABC : Sound Set") == 1, "pause and resume reach the game once each");
        check(lines.contains("host: org/tidyrooms/game/AppActivity.openURL()V threw "
                             + "java.lang.IllegalStateException: no browser here"),
              "the throwing openURL is logged");
        check(lines.stream().anyMatch(l -> l.endsWith("imageNameToSave.png")),
              "the share path is logged");
        check(lines.contains("item count10"), "all ten pieces of trash are in the bin");
        check(lines.contains("BoxItemCount count10"), "all ten objects are back in place");
        check(count(all, "walldust 4") == 2, "both kinds of dust are cleaned");
        // The title asks for an interstitial, the level screen shows it (after the title and
        // after the room), the room asks for the next, and so does the title the back key
        // returned to.
        check(calls().equals("requestNewInterstitial;openURL;openURL;openShare;ShowFullScreenAd;"
                             + "requestNewInterstitial;ShowFullScreenAd;requestNewInterstitial;"),
              "the host calls, in order, end on the title");
        check(lines.stream().anyMatch(l -> l.startsWith("Ratio : 0.90")),
              "callScaleMyView(true) from Java scales the view");
        check(!all.contains("no host to call"), "every host call went to Java");

        // After the game is gone, the answers are still harmless.
        AppActivity.callScaleMyView(true);
        AppActivity.callSetRewardedVideoClosed(false);
        System.out.println("host calls: " + calls());
        if (!failures.isEmpty()) {
            System.out.println(failures.size() + " check(s) failed; the game's log: " + log);
            System.exit(1);
        }
        System.out.println("all checks passed");
    }
}
