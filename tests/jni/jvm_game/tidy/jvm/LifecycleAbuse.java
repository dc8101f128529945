package tidy.jvm;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import org.tidyrooms.game.AppActivity;

// The game library's lifecycle as a careless host calls it: from two threads, in any order.
// Arguments: the case, the asset folder and an empty work folder. Exit status 0 when every check
// holds; a crash or a sanitizer's report fails the test too.
//   answers-during-starts  launches and stops over and over while another thread answers
//   destroy-during-frame   another thread destroys the game while frames run
//   exit-without-destroy   System.exit with a game running and another thread still calling
//   touches-from-a-thread  another thread taps, presses back and floods answers and frames
//   missing-assets         launches with no, a missing and an empty asset folder
public final class LifecycleAbuse {
    static final int WIDTH = 1280, HEIGHT = 960;

    static final List<String> failures = new ArrayList<>();
    static Path data, log;
    static String assets;

    static void check(boolean ok, String what) {
        System.out.println((ok ? "ok: " : "FAILED: ") + what);
        if (!ok) failures.add(what);
    }

    static boolean launch() {
        return AppActivity.nativeCreated(WIDTH, HEIGHT, data.toString(), assets);
    }

    static int frames(int count) {
        int ran = 0;
        for (int i = 0; i < count; ++i)
            if (AppActivity.nativeFrame()) ++ran;
        return ran;
    }

    static float viewX(double canvasX) { return (float) (canvasX * WIDTH / 1024); }

    static float viewY(double canvasY) { return (float) ((768 - canvasY) * HEIGHT / 768); }

    // Another thread that calls one thing over and over until told to stop.
    static final class Caller extends Thread {
        final AtomicBoolean stop = new AtomicBoolean(false);
        final AtomicInteger calls = new AtomicInteger(0);
        final Runnable call;

        Caller(Runnable call) { this.call = call; }

        @Override
        public void run() {
            while (!stop.get()) {
                call.run();
                calls.incrementAndGet();
            }
        }

        void finish() throws InterruptedException {
            stop.set(true);
            join();
        }
    }

    static List<String> logLines() throws IOException {
        AppActivity.nativeSetLogFile("");  // flushed and closed
        return Files.exists(log) ? Files.readAllLines(log) : new ArrayList<>();
    }

    static long count(List<String> lines, String part) {
        return lines.stream().filter(l -> l.contains(part)).count();
    }

    static void answersDuringStarts() throws Exception {
        final int rounds = 4;
        Caller answers = new Caller(() -> {
            AppActivity.callSetRewardedVideoClosed(true);
            AppActivity.callScaleMyView(true);
        });
        answers.start();
        int launched = 0, ran = 0;
        for (int i = 0; i < rounds; ++i) {
            if (launch()) ++launched;
            ran += frames(20);
            AppActivity.nativeDestroyed();
        }
        answers.finish();
        check(launched == rounds, "every launch starts while answers arrive");
        check(ran == rounds * 20, "every frame runs");
        check(answers.calls.get() > rounds, "the answers came throughout");
        List<String> lines = logLines();
        // Once while no game ran (before the first launch and after each end), once per game
        // when its queue filled: never once an answer.
        check(count(lines, "no game runs; it is dropped") <= rounds + 1,
              "answers with no game are said once while no game runs");
        check(count(lines, "too many calls are waiting") <= rounds,
              "a full queue is said once a game");
    }

    static void destroyDuringFrame() throws Exception {
        final int rounds = 4;
        int endedByTheOtherThread = 0;
        for (int i = 0; i < rounds; ++i) {
            final long delay = 20 + 10 * (i % 3);
            check(launch(), "launch " + i);
            frames(30);
            // The other thread destroys while this one is inside frames.
            Thread destroyer = new Thread(() -> {
                try {
                    Thread.sleep(delay);
                } catch (InterruptedException e) {
                    return;
                }
                AppActivity.nativeDestroyed();
            });
            destroyer.start();
            int ran = 0;
            while (AppActivity.nativeFrame() && ran < 100000) ++ran;
            destroyer.join();
            if (ran < 100000) ++endedByTheOtherThread;
            check(!AppActivity.nativeFrame(), "no frame runs once the game is destroyed");
            AppActivity.nativeDestroyed();  // a second destroy does nothing
        }
        check(endedByTheOtherThread == rounds,
              "a destroy from another thread ends the game at its next frame");
        List<String> lines = logLines();
        check(count(lines, "ends the game at its next frame") == rounds,
              "each such destroy is said once");
    }

    static void exitWithoutDestroy() throws Exception {
        check(launch(), "the game launches");
        frames(30);
        Caller other = new Caller(() -> {
            AppActivity.callSetRewardedVideoClosed(true);
            AppActivity.nativeTouchDown(100, 100);
            AppActivity.nativeTouchUp(100, 100);
        });
        other.start();
        frames(30);
        if (!failures.isEmpty()) System.exit(1);
        System.out.println("exiting with the game running");
        System.exit(0);  // no nativeDestroyed: the library's end must be safe
    }

    static void touchesFromAThread() throws Exception {
        check(launch(), "the game launches");
        frames(150);  // the title is up after 2.5 s
        // A tap on the play button from another thread: down, a frame, up.
        Thread tapper = new Thread(() -> {
            AppActivity.nativeTouchDown(viewX(511.2), viewY(248));
            check(!AppActivity.nativeFrame(), "a frame from another thread is refused");
            check(!launch(), "a launch from another thread is refused while the game runs");
        });
        tapper.start();
        tapper.join();
        frames(1);
        tapper = new Thread(() -> AppActivity.nativeTouchUp(viewX(511.2), viewY(248)));
        tapper.start();
        tapper.join();
        frames(180);
        check(AppActivity.calls.toString().contains("ShowFullScreenAd;"),
              "the tap from another thread reaches the game at its next frame: the level screen");
        // A flood of answers, touches and frames from another thread while the game runs.
        Caller flood = new Caller(() -> {
            AppActivity.callScaleMyView(false);
            AppActivity.nativeTouchMove(viewX(300), viewY(300));
            AppActivity.nativeFrame();
        });
        flood.start();
        long until = System.nanoTime() + 2_000_000_000L;
        int ran = 0;
        while (System.nanoTime() < until) ran += frames(1);
        flood.finish();
        check(ran > 0, "the game's own frames go on during the flood");
        check(flood.calls.get() > 1000, "the flood was a flood");
        AppActivity.nativeDestroyed();
        List<String> lines = logLines();
        check(count(lines, "too many calls are waiting") == 1, "a full queue is said once");
        check(count(lines, "a frame from a thread other than the game's") == 1,
              "frames from another thread are refused with one line");
        check(count(lines, "RESULT == 0") >= 1, "answers from the flood reached the game");
        // The game logs each answer it gets; the rest is bounded by what a frame takes.
        check(lines.size() <= 2L * 64 * (ran + 1) + 2000,
              "the log grows with the frames, not the flood: " + lines.size() + " lines");
    }

    static void missingAssets() throws Exception {
        Path empty = data.getParent().resolve("empty");
        Files.createDirectories(empty);
        Path missing = data.getParent().resolve("missing");
        check(!AppActivity.nativeCreated(WIDTH, HEIGHT, data.toString(), null),
              "no asset folder is refused");
        check(!AppActivity.nativeCreated(WIDTH, HEIGHT, data.toString(), missing.toString()),
              "a missing asset folder is refused");
        check(!AppActivity.nativeCreated(WIDTH, HEIGHT, data.toString(), empty.toString()),
              "an empty asset folder is refused");
        check(!AppActivity.nativeFrame(), "no game runs after them");
        check(launch(), "the real asset folder still launches");
        AppActivity.nativeDestroyed();
        List<String> lines = logLines();
        check(lines.contains("cannot start the game: no asset folder"), "no folder is said");
        check(lines.contains("cannot start the game: the asset folder " + missing
                             + " does not exist"), "the missing folder is named");
        check(lines.contains("cannot start the game: the asset folder " + empty + " is empty"),
              "the empty folder is named");
        check(count(lines, "Cannot load") == 0 && count(lines, "Cannot play") == 0,
              "no game ran blank");
    }

    static void deleteAll(Path dir) throws IOException {
        if (!Files.exists(dir)) return;
        try (var paths = Files.walk(dir)) {
            for (Path p : paths.sorted(java.util.Comparator.reverseOrder()).toList())
                Files.delete(p);
        }
    }

    public static void main(String[] args) throws Exception {
        String which = args[0];
        assets = args[1];
        Path work = Paths.get(args[2]);
        data = work.resolve("data");
        log = work.resolve("game.log");
        deleteAll(work);
        Files.createDirectories(work);
        System.loadLibrary("tidyrooms");
        check(AppActivity.nativeSetLogFile(log.toString()), "the log file opens");
        AppActivity.nativeSetSeed(1);
        AppActivity.nativeSetFixedStep(true);
        switch (which) {
            case "answers-during-starts": answersDuringStarts(); break;
            case "destroy-during-frame": destroyDuringFrame(); break;
            case "exit-without-destroy": exitWithoutDestroy(); break;
            case "touches-from-a-thread": touchesFromAThread(); break;
            case "missing-assets": missingAssets(); break;
            default: throw new IllegalArgumentException("no case " + which);
        }
        if (!failures.isEmpty()) {
            System.out.println(failures.size() + " check(s) failed; the game's log: " + log);
            System.exit(1);
        }
        System.out.println("all checks passed");
    }
}
